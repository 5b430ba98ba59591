/*
 * Checks and describes what a quantity field takes.
 */
#include "orders/quantitytext.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <limits>

bool isTypedQuantity(const QString& text)
{
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Digits only rules out signs and spaces; readWholeNumber then refuses digit runs it cannot
    // read, while the empty text passes.
    return digitsOnly && (text.isEmpty() || readWholeNumber(text).has_value());
}

QString quantityHint(qint64 lowest, qint64 highest)
{
    return QStringLiteral("Количество — целое число от %1 до %2.").arg(lowest).arg(highest);
}

QString typedQuantityHint()
{
    return quantityHint(0, std::numeric_limits<int>::max());
}
