#include "platform/numbertext.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// A number written with the given decimal separator. Compiled once for the separator last used:
// totals and repricing read every row of a basket, all with the same one.
const QRegularExpression& numberPattern(const QString& decimalSeparator)
{
    struct Compiled {
        QString separator;
        QRegularExpression pattern;
    };
    thread_local std::optional<Compiled> last;
    if (!last || last->separator != decimalSeparator) {
        const QString separator = QRegularExpression::escape(decimalSeparator);
        last = Compiled{decimalSeparator,
                        QRegularExpression(QStringLiteral("^\\s*([+-]?(?:\\d+(?:%1\\d*)?|%1\\d+)(?:[eE][+-]?\\d+)?)\\s*$")
                                               .arg(separator))};
    }
    return last->pattern;
}

} // namespace

QString generalNumberText(double value, const QString& decimalSeparator)
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    // "g" with 15 digits drops trailing zeros and turns to an exponent only for very large or very
    // small magnitudes, as the system's general format does.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

std::optional<double> readNumber(const QString& text, const QString& decimalSeparator)
{
    static const QRegularExpression blanks(QStringLiteral("[\\x{0020}\\x{00A0}\\x{202F}]"));
    QString plain = text;
    plain.remove(blanks);
    plain.replace(u'.', decimalSeparator);
    const QRegularExpressionMatch match = numberPattern(decimalSeparator).match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    QString number = match.captured(1);
    number.replace(decimalSeparator, QStringLiteral("."));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> readWholeNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}
