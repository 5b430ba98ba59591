#include "catalogue/rowcolour.h"

// Tests in order: row 0, then a "0,01" prefix, then an empty price, then no "0,01" anywhere. A
// price such as "10,01" contains "0,01", so it ends in Default.
RowColour priceRowColour(int row, const QString& price, bool wholeListShown)
{
    if (row == 0)
        return wholeListShown ? RowColour::Yellow : RowColour::Default;
    const QString special = QStringLiteral("0,01");
    if (price.startsWith(special))
        return RowColour::LightOrange;
    if (price.isEmpty())
        return RowColour::LightGrey;
    if (!price.contains(special))
        return RowColour::White;
    return RowColour::Default;
}
