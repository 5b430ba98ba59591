/*
 * Orders basket rows by locale-aware name, keeping rows of equal name in arrival order.
 */
#include "orders/basketnameorder.h"

#include <algorithm>
#include <ranges>

bool nameBefore(const QString& left, const QString& right)
{
    return QString::localeAwareCompare(left, right) < 0;
}

void sortByName(QList<BasketRow>& rows)
{
    std::ranges::stable_sort(rows, nameBefore, &BasketRow::name);
}

qsizetype namePosition(const QString& name, qsizetype count, const std::function<QString(qsizetype)>& nameAt)
{
    // Binary search over indices 0 to count: an empty basket gives 0, and a name after all others
    // gives count.
    return *std::ranges::upper_bound(std::views::iota(qsizetype(0), count), name, nameBefore, nameAt);
}
