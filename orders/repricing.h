#pragma once
#include "catalogue/pricecolumns.h"
#include "orders/basketrow.h"

#include <QList>
#include <stdexcept>

// A price or quantity that repricing cannot read as a number; the basket is then left as it was.
class RepricingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The basket rebuilt from the catalogue rows on show: one row for each pair of a catalogue row and
// a basket row whose names are equal (the whole text, letter case and blanks counting), in
// catalogue order and, within one catalogue row, in basket order; with the catalogue's price, the
// basket's quantity text and their product as the line total. Baskets rows without a match drop out.
// Prices and quantities are read as readNumber reads them. Throws RepricingError.
QList<BasketRow> repricedBasket(const PriceColumns& catalogue, qsizetype catalogueRows, const QList<BasketRow>& basket,
                                const QString& currencyWord, const QString& decimalSeparator);
