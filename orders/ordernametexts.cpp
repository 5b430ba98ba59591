#include "orders/ordernametexts.h"

#include <QStringList>

namespace {

// A character as the user can see it: a control character by its code.
QString shown(const QString& character)
{
    if (character.size() == 1 && isControlCharacter(character.at(0)))
        return QStringLiteral("U+%1").arg(character.at(0).unicode(), 4, 16, QChar(u'0')).toUpper();
    return u'«' + character + u'»';
}

} // namespace

QString leftOutNameCharactersHint(const QString& leftOut)
{
    QStringList others;
    forEachCodePoint(leftOut, [&](char32_t code, qsizetype at, qsizetype length) {
        const QString character = shown(leftOut.mid(at, length));
        if (!isReservedNameCharacter(code) && !others.contains(character))
            others.append(character);
    });
    QString hint = QStringLiteral("В имени заказа нельзя использовать символы ") + reservedNameCharacters();
    if (!others.isEmpty())
        hint += QStringLiteral(", а также ") + others.join(QStringLiteral(", "));
    return hint;
}

QString orderNameNotice(const OrderNameCheck& check)
{
    switch (check.fault) {
    case OrderNameFault::RefusedCharacter:
        return QStringLiteral("Символ ") + shown(check.character) +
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
