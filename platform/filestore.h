#pragma once
#include <QByteArray>
#include <QString>

// Whole-file reads and writes. A write goes to a temporary file in the same folder that is renamed
// over the old file, so a crash or a full disk never leaves half a file. Both throw FileError.
QByteArray readWholeFile(const QString& path);
void writeWholeFile(const QString& path, const QByteArray& bytes);
