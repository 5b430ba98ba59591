/*
 * Converts text to Windows-1251 bytes and back, with a fresh Qt encoder or decoder for each call.
 */
#include "ansitext.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ansi(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString fromAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}
