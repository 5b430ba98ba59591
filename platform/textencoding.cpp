#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char ansiCodePage[] = "windows-1251";

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : mark)
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    return true;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// Characters the code page cannot hold become "?", as the system's own conversion writes them (the
// converter underneath writes the control character SUB instead).
QByteArray encodeAnsi(const QString& text)
{
    QStringEncoder ansi(ansiCodePage, QStringConverter::Flag::Stateless);
    Q_ASSERT(ansi.isValid());
    constexpr char substitute = '\x1A';
    QByteArray bytes = ansi.encode(text);
    if (!bytes.contains(substitute))
        return bytes;
    // Some character did not fit: encode one character at a time to tell a real SUB from a stand-in.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const QByteArray encoded = ansi.encode(character);
        const bool fits = encoded != QByteArrayView("\x1A") || character == QChar(0x1A);
        bytes += fits ? encoded : QByteArray("?");
        i += length;
    }
    return bytes;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return {decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8};
    if (startsWith(bytes, {0xFF, 0xFE}))
        return {decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16LE};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return {decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)), TextEncoding::Utf16BE};
    QStringDecoder ansi(ansiCodePage, QStringConverter::Flag::Stateless);
    Q_ASSERT(ansi.isValid());
    return {ansi.decode(bytes), TextEncoding::Ansi};
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    case TextEncoding::Ansi:
        break;
    }
    return encodeAnsi(text);
}

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}
