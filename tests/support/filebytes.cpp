/*
 * Reads or writes a whole file through QFile. A file that will not open reads as empty, and a
 * write to it is silently skipped.
 */
#include "filebytes.h"

#include <QFile>

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
