#pragma once
#include "orders/basketrow.h"

#include <QList>
#include <QString>

#include <functional>

// The basket's name order: the system's locale-aware comparison, letter case counting.
bool nameBefore(const QString& left, const QString& right);

// Puts the rows into name order; rows of equal name keep the order in which they came.
void sortByName(QList<BasketRow>& rows);

// Where a row named `name` goes among `count` rows already in name order (nameAt(i): the name of row i):
// after the rows of equal name, so rows keep the order in which they came. Reads about log2(count) names,
// so filling a basket row by row costs in step with its rows, not with their square.
qsizetype namePosition(const QString& name, qsizetype count, const std::function<QString(qsizetype)>& nameAt);
