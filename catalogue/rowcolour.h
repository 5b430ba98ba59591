#pragma once
#include <QString>

// The background of a price list row, chosen each time the row is painted.
enum class RowColour {
    Default,     // the view's own white
    Yellow,      // the header row of the whole list
    LightOrange, // a special price
    LightGrey,   // a section heading
    White
};

// Row 0 is yellow while the whole list is on show and otherwise keeps the view's colour; later rows
// are coloured by their price text as shown: beginning "0,01" light orange, empty light grey, any
// price without "0,01" white. A price holding "0,01" further on keeps the view's colour.
RowColour priceRowColour(int row, const QString& price, bool wholeListShown);
