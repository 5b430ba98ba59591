#include "platform/numbertext.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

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
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*$"));
    QString plain = text;
    plain.remove(blanks);
    // The price list writes "," on every system. Each decimal mark becomes the "." of the C locale that
    // toDouble reads, so two of them, alike or not, leave no number.
    plain.replace(u',', u'.');
    if (!decimalSeparator.isEmpty())
        plain.replace(decimalSeparator, QStringLiteral("."));
    const QRegularExpressionMatch match = number.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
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
