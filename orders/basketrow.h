#pragma once
#include <QString>

// One row of the basket: five texts, exactly as shown; no cell is a number in memory.
struct BasketRow {
    QString name;
    QString price;
    QString unit;
    QString quantity;
    QString total;

    bool operator==(const BasketRow&) const = default;
};
