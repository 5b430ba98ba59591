/*
 * Copies the fixture tree into a temporary folder that every user can enter and read, and hands
 * out paths into that copy. One function-local static holds the copy, so testDataFile and
 * bringTestDataWithinReach share it; it is built on the first call of either and removed with the
 * static at exit. When any step of the copy fails, every path points into the source tree instead.
 */
#include "testdata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr QFile::Permissions readableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions enterableByAll =
    readableByAll | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

class ReachableCopy {
public:
    ReachableCopy() : m_folder(QDir::tempPath() + QStringLiteral("/order-test-data-XXXXXX"))
    {
        const QString source = QStringLiteral(ORDER_TEST_DATA);
        // Where no copy can be made the fixtures are read where they are, as for the checkout's owner.
        m_path = source;
        // The folder itself must be enterable by all, or nothing under it can be reached however
        // open its files are.
        if (!m_folder.isValid() || !QFile::setPermissions(m_folder.path(), enterableByAll))
            return;
        QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        const QDir from(source);
        const QDir to(m_folder.path());
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            const QString target = to.filePath(from.relativeFilePath(entry.filePath()));
            // Making the parent of each file as well means the copy does not depend on the order
            // in which the iterator yields folders and files.
            const bool copied = entry.isDir()
                                    ? to.mkpath(target) && QFile::setPermissions(target, enterableByAll)
                                    : to.mkpath(QFileInfo(target).path()) && QFile::copy(entry.filePath(), target) &&
                                          QFile::setPermissions(target, readableByAll);
            // A single failed entry leaves m_path at the source, so a partial copy is never handed
            // out.
            if (!copied)
                return;
        }
        m_path = m_folder.path();
    }

    QString path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

const ReachableCopy& reachableCopy()
{
    // Built once, on the first call; later calls return the same copy.
    static const ReachableCopy copy;
    return copy;
}

} // namespace

QString testDataFile(const QString& relativePath)
{
    return reachableCopy().path() + u'/' + relativePath;
}

void bringTestDataWithinReach()
{
    reachableCopy();
}
