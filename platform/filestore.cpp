#include "platform/filestore.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file"), path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file"), path);
    return bytes;
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file"), path);
    // commit() ignores a failure of the flush it makes itself, and would put a short or empty file
    // in place of the old one on a full disk: the bytes must be on the disk before it runs. Left
    // uncommitted, the temporary file is removed and the old file stays.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written || !file.commit())
        throw FileError(QStringLiteral("Cannot write file"), path);
}
