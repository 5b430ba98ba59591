#include "fuzz/fuzzsupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Cyrillic letters and signs of Windows-1251, a letter outside it, letters whose case changes their
// length or leaves Latin, the byte-order mark, a line separator, a dash, and both halves of a surrogate.
constexpr std::array<char16_t, 16> wideCharacters = {
    0x0410, 0x044F, 0x0451, 0x0401, 0x0416, 0x2116, 0x0100, 0x0130,
    0x0131, 0x1E9E, 0xFB00, 0xFEFF, 0x2028, 0x2014, 0xD800, 0xDC00,
};

QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

QString fuzzText(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[qsizetype(i)] = QChar(b < 0xF0 ? char16_t(b) : wideCharacters[b - 0xF0]);
    }
    return text;
}

QString takeText(FuzzedDataProvider& input, std::size_t maxBytes)
{
    return fuzzText(input.ConsumeRandomLengthString(maxBytes));
}

QStringList takeLines(FuzzedDataProvider& input)
{
    return fuzzText(input.ConsumeRemainingBytesAsString()).split(u'\n');
}

void require(bool holds, const char* property, std::initializer_list<QString> details)
{
    if (holds)
        return;
    std::fprintf(stderr, "\nProperty failed: %s\n", property);
    for (const QString& detail : details)
        std::fprintf(stderr, "  \"%s\"\n", qUtf8Printable(shown(detail)));
    std::abort();
}
