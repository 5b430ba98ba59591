#pragma once
#include <QString>

// The basket list's columns, one per cell of a row.
enum BasketColumn { NameCell, PriceCell, UnitCell, QuantityCell, TotalCell };

// One row of the basket: five texts, exactly as shown; no cell is a number in memory.
struct BasketRow {
    QString name;
    QString price;
    QString unit;
    QString quantity;
    QString total;

    bool operator==(const BasketRow&) const = default;
};
