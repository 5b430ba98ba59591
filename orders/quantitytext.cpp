#include "orders/quantitytext.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <limits>

bool isTypedQuantity(const QString& text)
{
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly && (text.isEmpty() || readWholeNumber(text).has_value());
}

QString typedQuantityHint()
{
    return QStringLiteral("Количество — целое число от 0 до %1.").arg(std::numeric_limits<int>::max());
}
