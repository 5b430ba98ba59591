#include "orders/repricing.h"

#include "orders/baskettotals.h"

QList<BasketRow> repricedBasket(const PriceColumns& catalogue, qsizetype catalogueRows, const QList<BasketRow>& basket,
                                const QString& currencyWord, const QString& decimalSeparator)
{
    QList<BasketRow> repriced;
    for (qsizetype c = 0; c < catalogueRows; ++c) {
        const QString& name = catalogue.namelist.at(c);
        for (const BasketRow& row : basket) {
            if (row.name != name)
                continue;
            const QString priceText = catalogue.pricelist.at(c);
            const std::optional<QString> total = lineTotalText(priceText, row.quantity, decimalSeparator);
            if (!total)
                throw RepricingError("a price or a quantity is not a number");
            repriced.append({name, priceText, currencyWord, row.quantity, *total});
        }
    }
    return repriced;
}
