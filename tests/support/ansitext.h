#pragma once
#include <QByteArray>
#include <QString>

// Windows-1251 bytes of a text and back, written independently of the program's own conversion.
QByteArray ansi(const QString& text);
QString fromAnsi(const QByteArray& bytes);
