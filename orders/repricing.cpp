#include "orders/repricing.h"

#include "catalogue/pricecolumns.h"
#include "orders/baskettotals.h"
#include "platform/numbertext.h"
#include "platform/splitline.h"

#include <QHash>

namespace {
constexpr char16_t separator = u'|';

// The price field of a row's lines as the list has them, blanks and all, for telling the user.
QString listedPrice(const QStringList& rowLines)
{
    QList<QString> fields(2);
    for (const QString& line : rowLines)
        splitline(fields, QString(separator), line);
    return fields.at(1);
}
} // namespace

RepricingError::RepricingError(Unreadable unreadable, const QString& partName, const QString& text)
    : std::runtime_error(unreadable == Unreadable::Price ? "a price is not a number" : "a quantity is not a number"),
      m_unreadable(unreadable), m_partName(partName), m_text(text)
{
}

RepricedBasket repricedBasket(const QStringList& priceListLines, const QList<BasketRow>& basket,
                              const QString& currencyWord, const QString& decimalSeparator)
{
    // The basket rows of each name, in basket order: a price list line is looked up once instead of being
    // compared with every basket row. The keys view the basket's names, so a lookup copies nothing.
    QHash<QStringView, QList<qsizetype>> rowsByName;
    rowsByName.reserve(basket.size());
    for (qsizetype b = 0; b < basket.size(); ++b)
        rowsByName[basket.at(b).name].append(b);

    RepricedBasket repriced;
    QList<bool> matched(basket.size(), false);
    // Most lines name no part of the basket, and only the ones that do are turned into rows. A line
    // without a separator has no price field and keeps the one of the latest line that had it, as the
    // load's slot array does: that line goes in front of it.
    qsizetype latestPriceField = -1;
    QStringList rowLines;
    PriceColumns row;
    for (qsizetype n = 0; n < priceListLines.size(); ++n) {
        const QString& line = priceListLines.at(n);
        // The name field: the text before the first separator, the whole line without one.
        const qsizetype nameEnd = line.indexOf(separator);
        if (nameEnd >= 0)
            latestPriceField = n;
        const auto found = rowsByName.constFind(nameEnd < 0 ? QStringView(line) : QStringView(line).left(nameEnd));
        if (found == rowsByName.cend())
            continue;
        rowLines.clear();
        if (latestPriceField >= 0 && latestPriceField != n)
            rowLines.append(priceListLines.at(latestPriceField));
        rowLines.append(line);
        row.clear();
        appendWholeList(rowLines, currencyWord, decimalSeparator, row);
        const QString& price = row.pricelist.constLast();
        for (const qsizetype b : *found) {
            const BasketRow& basketRow = basket.at(b);
            const std::optional<QString> total = lineTotalText(price, basketRow.quantity, decimalSeparator);
            if (!total) {
                if (!readNumber(price, decimalSeparator))
                    throw RepricingError(RepricingError::Unreadable::Price, basketRow.name, listedPrice(rowLines));
                throw RepricingError(RepricingError::Unreadable::Quantity, basketRow.name, basketRow.quantity);
            }
            repriced.rows.append({basketRow.name, price, currencyWord, basketRow.quantity, *total});
            matched[b] = true;
        }
    }
    for (qsizetype b = 0; b < basket.size(); ++b) {
        if (!matched.at(b))
            repriced.dropped.append(basket.at(b).name);
    }
    return repriced;
}
