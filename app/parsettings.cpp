/*
 * Keeps the fresh-install values of the twenty par.ini lines, in enum Line order, and repairs a
 * list read from disk against them. Missing lines are appended, and number lines that fail to
 * parse, or font sizes outside 1 to 200, are reset.
 */
#include "app/parsettings.h"

namespace ParSettings {

const QStringList& freshValues()
{
    static const QStringList values = {
        QStringLiteral("600"), QStringLiteral("1060"), QStringLiteral("80"),  QStringLiteral("80"),
        QStringLiteral("0"),   QStringLiteral("500"),  QStringLiteral("100"), QStringLiteral("100"),
        QStringLiteral("0"),   QStringLiteral("1"),    QStringLiteral("420"), QStringLiteral("110"),
        QStringLiteral("100"), QStringLiteral("100"),  QStringLiteral("300"), QStringLiteral("100"),
        QStringLiteral("10"),  QStringLiteral("10"),   QString(),             QString(),
    };
    return values;
}

bool isNumberLine(int line)
{
    return (line >= WindowHeight && line <= WindowLeft) || (line >= PriceNameWidth && line <= PriceUnitWidth) ||
           (line >= BasketNameWidth && line <= ListFontSize);
}

void repair(QStringList& lines)
{
    const QStringList& fresh = freshValues();
    for (int line = 0; line < LineCount; ++line) {
        if (line >= lines.size()) {
            lines.append(fresh.at(line));
            continue;
        }
        bool ok = false;
        const int value = lines.at(line).toInt(&ok);
        // A font size must be a size a font can have.
        const bool sensible = !(line == PriceFontSize || line == ListFontSize) || (value > 0 && value <= 200);
        if (isNumberLine(line) && !(ok && sensible))
            lines[line] = fresh.at(line);
    }
}

} // namespace ParSettings
