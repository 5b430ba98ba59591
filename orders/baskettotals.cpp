/*
 * Sums the basket's cells and builds one row's line total from its cell texts through the
 * platform's number readers. A cell that cannot be read counts 0 in either sum, and a line total
 * is given only when both price and quantity read.
 */
#include "orders/baskettotals.h"

#include "platform/numbertext.h"

std::int64_t totalQuantity(const QList<BasketRow>& rows)
{
    // Fewer than 2^32 rows of 32-bit numbers cannot overflow 64 bits.
    std::int64_t sum = 0;
    for (const BasketRow& row : rows)
        sum += readWholeNumber(row.quantity).value_or(0);
    return sum;
}

double totalSum(const QList<BasketRow>& rows, const QString& decimalSeparator)
{
    double sum = 0;
    for (const BasketRow& row : rows)
        sum += readNumber(row.total, decimalSeparator).value_or(0);
    return sum;
}

std::optional<QString> lineTotalText(const QString& price, const QString& quantity, const QString& decimalSeparator)
{
    const std::optional<double> priceNumber = readNumber(price, decimalSeparator);
    const std::optional<double> quantityNumber = readNumber(quantity, decimalSeparator);
    if (!priceNumber || !quantityNumber)
        return std::nullopt;
    return generalNumberText(*priceNumber * *quantityNumber, decimalSeparator);
}
