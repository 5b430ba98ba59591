#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <optional>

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

using AnsiTable = std::array<char16_t, 256>;

// The code page has one character per byte and no state, so a table read off the converter once decodes
// exactly as the converter does, several times faster (the price list is read again at every search).
// Empty when the converter does not turn every byte into one character of its own; then it decodes.
const std::optional<AnsiTable>& ansiTable()
{
    static const std::optional<AnsiTable> table = []() -> std::optional<AnsiTable> {
        QStringDecoder byByte(ansiCodePage, QStringConverter::Flag::Stateless);
        if (!byByte.isValid())
            return std::nullopt;
        AnsiTable characters{};
        QByteArray allBytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = byByte.decode(QByteArrayView(&byte, 1));
            if (decoded.size() != 1)
                return std::nullopt;
            characters[b] = decoded.at(0).unicode();
            allBytes[b] = byte;
        }
        // The bytes in one run must come out as they did one at a time.
        QStringDecoder inRun(ansiCodePage, QStringConverter::Flag::Stateless);
        const QString decoded = inRun.decode(allBytes);
        if (decoded.size() != 256 || !std::equal(characters.begin(), characters.end(), decoded.utf16()))
            return std::nullopt;
        return characters;
    }();
    return table;
}

// Whether the table puts ASCII and the bytes 0xC0 to 0xFF (А to я) in two straight runs, as Windows-1251 does.
bool hasStraightRuns(const AnsiTable& characters)
{
    for (int b = 0; b < 256; ++b) {
        if (b < 0x80 && characters[b] != b)
            return false;
        if (b >= 0xC0 && characters[b] != b + 0x350)
            return false;
    }
    return true;
}

// Loops of a fixed length over a block the compiler vectorises, at -O2 too (restrict: in and out never
// overlap, and only parameters tell it so).
constexpr qsizetype ansiBlock = 64;

bool hasOtherBytes(const unsigned char* block)
{
    unsigned char others = 0;
    for (qsizetype k = 0; k < ansiBlock; ++k)
        others |= static_cast<unsigned char>(block[k] - 0x80) < 0x40 ? 1 : 0;
    return others != 0;
}

void decodeStraightRuns(const unsigned char* __restrict in, char16_t* __restrict out)
{
    for (qsizetype k = 0; k < ansiBlock; ++k) {
        const char16_t b = in[k];
        out[k] = char16_t(b < 0x80 ? b : b + 0x350);
    }
}

QString decodeAnsi(const QByteArray& bytes)
{
    const std::optional<AnsiTable>& table = ansiTable();
    if (!table || bytes.isEmpty()) {
        QStringDecoder ansi(ansiCodePage, QStringConverter::Flag::Stateless);
        Q_ASSERT(ansi.isValid());
        return ansi.decode(bytes);
    }
    const AnsiTable& characters = *table;
    static const bool straightRuns = hasStraightRuns(characters);
    QString text(bytes.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // Russian text is nearly all ASCII and А to я: a block with none of the other bytes (ё, №, dashes,
    // quotes) is decoded by arithmetic, and any other block by the table.
    for (; straightRuns && size - i >= ansiBlock; i += ansiBlock) {
        if (hasOtherBytes(in + i)) {
            for (qsizetype k = 0; k < ansiBlock; ++k)
                out[i + k] = characters[in[i + k]];
        } else {
            decodeStraightRuns(in + i, out + i);
        }
    }
    for (; i < size; ++i)
        out[i] = characters[in[i]];
    return text;
}

// The mark is cut off before: a U+FEFF at the start of what is left is part of the text.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Characters the code page cannot hold become "?", as the system's own conversion writes them (the
// converter underneath writes the control character SUB for most of them, and nothing at all for the
// invisible ones such as variation selectors and zero-width spaces).
QByteArray encodeAnsi(const QString& text)
{
    QStringEncoder ansi(ansiCodePage, QStringConverter::Flag::Stateless);
    Q_ASSERT(ansi.isValid());
    constexpr char substitute = '\x1A';
    QByteArray bytes = ansi.encode(text);
    // One byte per UTF-16 unit and no SUB among them: every character fit.
    if (bytes.size() == text.size() && !bytes.contains(substitute))
        return bytes;
    // Encode one character at a time to tell a real SUB from a stand-in, and to catch the dropped ones.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const QByteArray encoded = ansi.encode(character);
        const bool fits = encoded.size() == 1 && (encoded != QByteArrayView("\x1A") || character == QChar(0x1A));
        bytes += fits ? encoded : QByteArray("?");
        i += length;
    }
    return bytes;
}

// The encoding a file's byte-order mark selects; no mark is the ANSI code page.
TextEncoding markedEncoding(const QByteArray& bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return TextEncoding::Utf8;
    if (startsWith(bytes, {0xFF, 0xFE}))
        return TextEncoding::Utf16LE;
    if (startsWith(bytes, {0xFE, 0xFF}))
        return TextEncoding::Utf16BE;
    return TextEncoding::Ansi;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    switch (const TextEncoding encoding = markedEncoding(bytes)) {
    case TextEncoding::Utf8:
        return {decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)), encoding};
    case TextEncoding::Utf16LE:
        return {decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)), encoding};
    case TextEncoding::Utf16BE:
        return {decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)), encoding};
    case TextEncoding::Ansi:
        break;
    }
    return {decodeAnsi(bytes), TextEncoding::Ansi};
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

QByteArray encodeTextFile(const QString& text, TextEncoding encoding)
{
    QByteArray bytes = encodeText(text, encoding);
    if (encoding == TextEncoding::Ansi && markedEncoding(bytes) != TextEncoding::Ansi)
        bytes = encodeText(text, TextEncoding::Utf8);
    return bytes;
}

bool canEncode(const QString& text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Ansi)
        return QStringView(text).isValidUtf16();
    return decodeAnsi(encodeAnsi(text)) == text;
}

bool canEncodeCharacter(char32_t character, TextEncoding encoding)
{
    if (QChar::isSurrogate(character))
        return false;
    // Not QString::fromUcs4: it would take a leading U+FEFF for a byte-order mark and drop it.
    return canEncode(QStringView(QChar::fromUcs4(character)).toString(), encoding);
}

bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString firstLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            return text.left(i);
    return text;
}

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    const QStringView view(text);
    const qsizetype size = view.size();
    // The next CR and the next LF, each found with a vectorised scan and kept until the line passes it;
    // size when there is none.
    const auto next = [view, size](char16_t c, qsizetype from) {
        const qsizetype at = view.indexOf(QChar(c), from);
        return at < 0 ? size : at;
    };
    qsizetype nextCR = next(u'\r', 0);
    qsizetype nextLF = next(u'\n', 0);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = std::min(nextCR, nextLF);
        if (end == size)
            break;
        lines.append(text.mid(start, end - start));
        start = end + 1;
        if (end == nextCR && start < size && view[start] == u'\n')
            ++start;
        if (nextCR < start)
            nextCR = next(u'\r', start);
        if (nextLF < start)
            nextLF = next(u'\n', start);
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

void forEachCodePoint(const QString& text, const std::function<void(char32_t, qsizetype, qsizetype)>& visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)), i, 2);
            i += 2;
        } else {
            visit(c.unicode(), i, 1);
            ++i;
        }
    }
}
