#pragma once
#include <QByteArray>
#include <QString>

// A file's bytes, whole: empty when it cannot be read. Writing replaces the file.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
