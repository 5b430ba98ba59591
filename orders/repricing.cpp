#include "orders/repricing.h"

#include "platform/numbertext.h"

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
            const std::optional<double> price = readNumber(priceText, decimalSeparator);
            const std::optional<double> quantity = readNumber(row.quantity, decimalSeparator);
            if (!price || !quantity)
                throw RepricingError("a price or a quantity is not a number");
            repriced.append(
                {name, priceText, currencyWord, row.quantity, generalNumberText(*price * *quantity, decimalSeparator)});
        }
    }
    return repriced;
}
