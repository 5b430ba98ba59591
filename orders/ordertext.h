#pragma once
#include "orders/basketrow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the order text is made of: its fixed texts, the customer's requisites, the basket and the
// two total lines shown under the basket.
struct OrderTextParts {
    QDate date;
    QString title;                 // the order's title line
    QStringList requisiteLabels;   // six labels
    QStringList requisites;        // six values
    QString itemsTitle;
    QString nameLabel, priceLabel, quantityLabel, totalLabel;
    QList<BasketRow> rows;
    QString totalSumLine, totalQuantityLine;
};

// The order text line by line: a dated separator, the title, the requisites, one block per basket row
// and the two totals; 15 + 2n lines for n rows, the last one empty.
QStringList orderTextLines(const OrderTextParts& parts);

// The line between blocks of the order text.
QString orderSeparator();
