#pragma once
#include "orders/basketrow.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The basket's total quantity: the quantity cells read as whole numbers (a cell that is not one
// counts 0). Each cell holds 32 bits at most, the sum is kept in 64, so it always counts every row
// whole, as the total sum does.
std::int64_t totalQuantity(const QList<BasketRow>& rows);

// The basket's total sum: each line total read as a number (a cell that is not one counts 0).
double totalSum(const QList<BasketRow>& rows, const QString& decimalSeparator);

// A row's line total: price times quantity, each read as a number, in the general number text.
// None when either cannot be read.
std::optional<QString> lineTotalText(const QString& price, const QString& quantity, const QString& decimalSeparator);
