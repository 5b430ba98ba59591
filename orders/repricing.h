#pragma once
#include "orders/basketrow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A price or quantity that repricing cannot read as a number; the basket is then left as it was.
class RepricingError : public std::runtime_error {
public:
    enum class Unreadable { Price, Quantity };

    // text: the price field as the price list has it, or the basket's quantity cell.
    RepricingError(Unreadable unreadable, const QString& partName, const QString& text);
    Unreadable unreadable() const { return m_unreadable; }
    const QString& partName() const { return m_partName; }
    const QString& text() const { return m_text; }

private:
    Unreadable m_unreadable;
    QString m_partName;
    QString m_text;
};

// The basket after repricing, and the names of the basket rows that dropped out, in basket order (a
// part that stood in two rows is named twice).
struct RepricedBasket {
    QList<BasketRow> rows;
    QStringList dropped;
};

// The basket rebuilt from the whole price list, whatever the catalogue view shows: the lines are
// turned into rows exactly as loading the whole list turns them (blanks dropped from the price, ","
// made the decimal separator). One row for each pair of a price list row and a basket row whose
// names are equal (the whole text, letter case and blanks counting), in price list order and, within
// one price list row, in basket order; with the price list's price, the basket's quantity text and
// their product as the line total. A basket row without a match drops out. Prices and quantities are
// read as readNumber reads them. Throws RepricingError for the first one that cannot be read.
RepricedBasket repricedBasket(const QStringList& priceListLines, const QList<BasketRow>& basket,
                              const QString& currencyWord, const QString& decimalSeparator);
