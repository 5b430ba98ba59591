#pragma once
#include "orders/basketrow.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The basket's total quantity: the quantity cells read as whole numbers (a cell that is not one
// counts 0). The sum is kept in 32 bits; past that range it stays at the nearest end of it rather
// than wrapping round to a wrong number.
std::int32_t totalQuantity(const QList<BasketRow>& rows);

// The basket's total sum: each line total read as a number (a cell that is not one counts 0).
double totalSum(const QList<BasketRow>& rows, const QString& decimalSeparator);

// A row's line total: price times quantity, each read as a number, in the general number text.
// None when either cannot be read.
std::optional<QString> lineTotalText(const QString& price, const QString& quantity, const QString& decimalSeparator);
