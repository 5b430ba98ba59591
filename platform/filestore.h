#pragma once
#include <QByteArray>
#include <QString>

// Whole-file reads, writes and removals, each throwing FileError when it fails. A write goes to a
// temporary file in the same folder that is renamed over the old file, so a crash or a full disk
// never leaves half a file.
QByteArray readWholeFile(const QString& path);
void writeWholeFile(const QString& path, const QByteArray& bytes);
// Removes a file; one that is not there any more is no error. Throws FileError when it stays.
void removeFile(const QString& path);
