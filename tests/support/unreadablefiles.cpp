/*
 * Three scoped guards that take file access away for the length of a test and give it back when
 * destroyed. Each constructor changes permissions first and, only when the process runs as root,
 * switches this thread's file-system user to nobody with setfsuid, keeping the former one. Each
 * destructor restores that user before it touches permissions again, since only the owner may
 * change them. UndeletableFiles also uses the kept user as its sign of success.
 */
#include "unreadablefiles.h"

#include "testdata.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;
constexpr QFile::Permissions everyone = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
// No write bit at all: nothing in the folder can be created, renamed or removed, while read and
// execute still let its files be listed and opened.
constexpr QFile::Permissions readOnlyFolder =
    QFile::ReadUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// Root's file access from now on is that of "nobody"; returns the former file user, -1 when not root.
// The fixtures are put where "nobody" reaches them first: the checkout may be shut to other users.
int accessFilesAsNobody()
{
    // Permissions already stop a user who is not root, so the file user stays as it is and -1
    // tells restoreFileUser to do nothing.
    if (::geteuid() != 0)
        return -1;
    // The copy must be made while the file access is still root's.
    bringTestDataWithinReach();
    // setfsuid returns the previous file-system user id, which is what the destructors later hand
    // back.
    return ::setfsuid(nobody);
}

void restoreFileUser(int former)
{
    if (former >= 0)
        ::setfsuid(uid_t(former));
}

} // namespace

UnreadableFiles::UnreadableFiles(const QString& folder, const QStringList& paths) : m_paths(paths)
{
    // Opened so that nobody can still create and replace files beside the unreadable ones.
    QFile::setPermissions(folder, everyone);
    for (const QString& path : m_paths) {
        // Stored in the order of m_paths, so the destructor pairs each path with its permissions
        // by index.
        m_formerPermissions.append(QFile::permissions(path));
        // An empty set: no read, write or execute bit for anyone.
        QFile::setPermissions(path, {});
    }
    m_formerFileUser = accessFilesAsNobody();
}

UnreadableFiles::~UnreadableFiles()
{
    // Back to the test's own access first: only the owner may give the permissions back.
    restoreFileUser(m_formerFileUser);
    for (qsizetype i = 0; i < m_paths.size(); ++i)
        QFile::setPermissions(m_paths.at(i), m_formerPermissions.at(i));
}

bool UnreadableFiles::unreadable() const
{
    for (const QString& path : m_paths) {
        QFile file(path);
        // Any one file that still opens makes the guard ineffective; an empty path list counts as
        // unreadable.
        if (file.open(QIODevice::ReadOnly))
            return false;
    }
    return true;
}

UnwritableFolders::UnwritableFolders(const QString& programFolder, const QStringList& folders) : m_folders(folders)
{
    QFile::setPermissions(programFolder, everyone);
    QDirIterator everything(programFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
    // Everything under the program folder is opened first, so that only the named folders,
    // narrowed next, refuse writes.
    while (everything.hasNext())
        QFile::setPermissions(everything.next(), everyone);
    for (const QString& folder : m_folders)
        QFile::setPermissions(folder, readOnlyFolder);
    m_formerFileUser = accessFilesAsNobody();
}

UnwritableFolders::~UnwritableFolders()
{
    restoreFileUser(m_formerFileUser);
    for (const QString& folder : m_folders)
        QFile::setPermissions(folder, everyone);
}

bool UnwritableFolders::unwritable() const
{
    for (const QString& folder : m_folders) {
        // The probe is removed when it goes out of scope, so checking leaves the folder as it was.
        QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
        if (probe.open())
            return false;
    }
    return true;
}

UndeletableFiles::UndeletableFiles(const QString& programFolder, const QString& folder, const QStringList& paths)
    : m_folder(folder)
{
    // Without root there is no other owner to hand the entries to; m_formerFileUser stays -1, so
    // undeletable() is false.
    if (::geteuid() != 0)
        return;
    QFile::setPermissions(programFolder, everyone);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        QFile::setPermissions(entry, everyone);
        // Entries other than the named paths go to nobody, who may then still remove them; the
        // named ones stay root's. The match is by string, so paths must be spelled as the iterator
        // spells folder plus name. A failed chown stops setup before the file user is switched.
        if (!paths.contains(entry) && ::chown(QFile::encodeName(entry).constData(), nobody, nobody) != 0)
            return;
    }
    // With the sticky bit a writable folder lets a user remove or rename only entries that user
    // owns.
    if (::chmod(QFile::encodeName(folder).constData(), S_ISVTX | 0777) != 0)
        return;
    m_formerFileUser = accessFilesAsNobody();
}

UndeletableFiles::~UndeletableFiles()
{
    restoreFileUser(m_formerFileUser);
    ::chmod(QFile::encodeName(m_folder).constData(), 0777);
}
