#include "unreadablefiles.h"

#include <QFile>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr uid_t nobody = 65534;
}

UnreadableFiles::UnreadableFiles(const QString& folder, const QStringList& paths) : m_paths(paths)
{
    QFile::setPermissions(folder, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                      QFile::ExeOther);
    for (const QString& path : m_paths)
        QFile::setPermissions(path, {});
    if (::geteuid() == 0)
        m_formerFileUser = ::setfsuid(nobody);
}

UnreadableFiles::~UnreadableFiles()
{
    if (m_formerFileUser >= 0)
        ::setfsuid(uid_t(m_formerFileUser));
}

bool UnreadableFiles::unreadable() const
{
    for (const QString& path : m_paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return false;
    }
    return true;
}
