// Number texts: a number written in the general form reads back as itself, the form is the C
// library's 15 significant digits, and reading follows the grammar its header gives, checked
// against a plain reader that hands the digits to the C library.
#include "fuzz/fuzzsupport.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The blanks of the C locale: a no-break or line separator is no blank to a number.
QString withoutBlanksAround(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// Blanks and no-break blanks (thousands may be grouped with them) dropped anywhere, "," and "." taken for
// the separator; then other blanks around the number, and sign, digits, separator, digits (one side may be
// empty, not both), an exponent. The digits go to strtod with "." (the C locale's point).
std::optional<double> referenceRead(const QString& text, const QString& decimalSeparator)
{
    QString grouped = text;
    grouped.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F)).replace(u'.', decimalSeparator);
    grouped.replace(u',', decimalSeparator);
    const QString number = withoutBlanksAround(grouped);
    QByteArray c;
    qsizetype i = 0;
    const auto takeDigits = [&] {
        const qsizetype start = i;
        while (i < number.size() && isDigit(number[i]))
            c += char(number[i++].unicode());
        return i - start;
    };
    if (i < number.size() && (number[i] == u'+' || number[i] == u'-'))
        c += char(number[i++].unicode());
    qsizetype digits = takeDigits();
    if (number.mid(i).startsWith(decimalSeparator)) {
        i += decimalSeparator.size();
        c += '.';
        digits += takeDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < number.size() && (number[i] == u'e' || number[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < number.size() && (number[i] == u'+' || number[i] == u'-'))
            c += char(number[i++].unicode());
        if (takeDigits() == 0)
            return std::nullopt;
    }
    if (i != number.size())
        return std::nullopt;
    const double value = std::strtod(c.constData(), nullptr);
    const qsizetype exponent = c.indexOf('e');
    const QByteArray mantissa = exponent < 0 ? c : c.first(exponent);
    const bool zero = std::all_of(mantissa.begin(), mantissa.end(), [](char d) { return d < '1' || d > '9'; });
    if (!std::isfinite(value) || (value == 0 && !zero))
        return std::nullopt; // beyond a double either way
    return value;
}

std::optional<int> referenceReadWhole(const QString& text)
{
    const QString number = withoutBlanksAround(text);
    const qsizetype start = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    if (number.size() == start)
        return std::nullopt;
    for (qsizetype i = start; i < number.size(); ++i)
        if (!isDigit(number[i]))
            return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(number.toLatin1().constData(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

QString text(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString decimalSeparator = input.ConsumeBool() ? QStringLiteral(",") : QStringLiteral(".");
    const double value = input.ConsumeFloatingPoint<double>();
    const QString typed = fuzzText(input.ConsumeRemainingBytesAsString());

    // Fifteen digits round the largest doubles up past the largest one: such a text cannot be read.
    if (std::abs(value) < 1e308) {
        const QString written = generalNumberText(value, decimalSeparator);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15g", value == 0 ? 0.0 : value);
        require(written == QString::fromLatin1(expected).replace(u'.', decimalSeparator),
                "written with 15 significant digits", {written, QString::fromLatin1(expected)});
        const std::optional<double> read = readNumber(written, decimalSeparator);
        require(read.has_value(), "a written number reads back", {written});
        // Fifteen digits hold every normal double; a subnormal one has fewer bits than that.
        const double tolerance = std::abs(value) * 1e-14 + std::numeric_limits<double>::denorm_min();
        require(std::abs(*read - value) <= tolerance, "it reads back as itself", {written, text(*read)});
        if (std::isnormal(value))
            require(generalNumberText(*read, decimalSeparator) == written, "and writes the same again", {written});
    }

    const std::optional<double> read = readNumber(typed, decimalSeparator);
    const std::optional<double> expected = referenceRead(typed, decimalSeparator);
    require(read.has_value() == expected.has_value(), "a text reads as a number exactly when the grammar allows",
            {typed, decimalSeparator});
    if (read)
        require(*read == *expected, "and reads as the C library reads it", {typed, text(*read), text(*expected)});

    const std::optional<int> whole = readWholeNumber(typed);
    const std::optional<int> expectedWhole = referenceReadWhole(typed);
    require(whole == expectedWhole, "a whole number reads as the C library reads it", {typed});
    return 0;
}
