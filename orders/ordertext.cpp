/*
 * Lays out the order text: the date between two runs of 26 dashes, the title, and one "label
 * value" line per requisite label. Then comes a separator and one line per basket row, ending with
 * the totals and an empty line.
 */
#include "orders/ordertext.h"

QString orderSeparator()
{
    return QString(52, u'-');
}

QStringList orderTextLines(const OrderTextParts& parts)
{
    const QString dashes(26, u'-');
    QStringList lines{dashes + parts.date.toString(QStringLiteral("dd.MM.yyyy")) + dashes, parts.title,
                      orderSeparator()};
    for (qsizetype i = 0; i < parts.requisiteLabels.size(); ++i)
        lines.append(parts.requisiteLabels.at(i) + u' ' + parts.requisites.value(i));
    lines.append(orderSeparator());
    lines.append(parts.itemsTitle);
    const QString gap = QStringLiteral("   ");
    for (const BasketRow& row : parts.rows) {
        lines.append(orderSeparator());
        lines.append(parts.nameLabel + row.name + gap + parts.priceLabel + row.price + gap + parts.quantityLabel +
                     row.quantity + gap + parts.totalLabel + u": " + row.total);
    }
    lines.append(orderSeparator());
    lines.append(parts.totalSumLine);
    lines.append(parts.totalQuantityLine);
    lines.append(QString());
    return lines;
}
