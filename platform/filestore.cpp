#include "platform/filestore.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// The errno a failed call left; a refusal Qt makes on its own (an existing file that is not
// writable) leaves none, and is told as the refusal it is.
int writeFailureCause(const QString& path)
{
    const int cause = errno;
    if (cause != 0)
        return cause;
    const QFileInfo file(path);
    return file.exists() && !file.isWritable() ? EACCES : 0;
}

} // namespace

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file"), path, FileError::Access::Read, errno);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file"), path, FileError::Access::Read, errno);
    return bytes;
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file"), path, FileError::Access::Write, writeFailureCause(path));
    // commit() ignores a failure of the flush it makes itself, and would put a short or empty file
    // in place of the old one on a full disk: the bytes must be on the disk before it runs. Left
    // uncommitted, the temporary file is removed and the old file stays.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written)
        throw FileError(QStringLiteral("Cannot write file"), path, FileError::Access::Write, errno);
    errno = 0;
    if (!file.commit())
        throw FileError(QStringLiteral("Cannot write file"), path, FileError::Access::Write, writeFailureCause(path));
}

void removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return;
    const int cause = errno;
    if (cause != ENOENT)
        throw FileError(QStringLiteral("Cannot remove file"), path, FileError::Access::Remove, cause);
}
