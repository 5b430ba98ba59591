/*
 * Turns name faults into user text. The hint always lists the reserved characters, then any
 * left-out character that isReservedNameCharacter does not cover. orderNameNotice gives one
 * sentence per OrderNameFault and the empty text for None.
 */
#include "orders/ordernametexts.h"

#include "platform/refusedcharacters.h"

#include <QStringList>

QString leftOutNameCharactersHint(const QString& leftOut)
{
    const QStringList others = shownCharacters(leftOut, [](char32_t code) { return !isReservedNameCharacter(code); });
    QString hint = QStringLiteral("В имени заказа нельзя использовать символы ") + reservedNameCharacters();
    if (!others.isEmpty())
        hint += QStringLiteral(", а также ") + others.join(QStringLiteral(", "));
    return hint;
}

QString orderNameNotice(const OrderNameCheck& check)
{
    switch (check.fault) {
    case OrderNameFault::RefusedCharacter:
        // check.character holds the whole first refused code point, one or two UTF-16 units, as
        // checkOrderName cut it.
        return QStringLiteral("Символ ") + shownCharacter(check.character) +
               QStringLiteral(" нельзя использовать в имени заказа. Измените имя заказа.");
    case OrderNameFault::OnlyDots:
        return QStringLiteral("Имя заказа не может состоять только из точек. Измените имя заказа.");
    case OrderNameFault::TooLong:
        return QStringLiteral("Имя заказа слишком длинное. Сократите его.");
    case OrderNameFault::None:
        break;
    }
    return QString();
}
