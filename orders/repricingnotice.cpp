#include "orders/repricingnotice.h"

#include "orders/repricing.h"
#include "platform/displaytext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A name (or a price or quantity text) as the notice quotes it, cut short when it is long: a part's
// name seldom runs past a hundred characters, and a far longer one would stretch the notice box past
// the screen.
QString quotedName(const QString& name)
{
    constexpr qsizetype longest = 100;
    return u'«' + displayPrefix(name, longest) + u'»';
}

// "1 товар", "2 товара", "5 товаров": the count with the form of the noun Russian puts after it.
QString countOfParts(qsizetype count)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    QString noun = u"товаров"_s; // 0, 5 to 20, 25 to 30, ... and every 11 to 14
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            noun = u"товар"_s;
        else if (last >= 2 && last <= 4)
            noun = u"товара"_s;
    }
    return QString::number(count) + u' ' + noun;
}

const QString notRepriced = u"Цены в корзине не обновлены: "_s;

} // namespace

QString droppedPartsNotice(const QStringList& droppedNames)
{
    if (droppedNames.isEmpty())
        return QString();
    if (droppedNames.size() == 1)
        return u"Товара "_s + quotedName(droppedNames.first()) + u" больше нет в прайс-листе, он удалён из корзины."_s;

    QStringList named;
    for (const QString& name : droppedNames.first(std::min(droppedNames.size(), DroppedPartsNamed)))
        named.append(quotedName(name));
    const qsizetype unnamed = droppedNames.size() - named.size();
    // "«A», «B» и «C»" when every name is there, else "«A», …, «E» и ещё 4 товара (всего 9)".
    const QString last =
        unnamed == 0 ? named.takeLast()
                     : u"ещё "_s + countOfParts(unnamed) + u" (всего "_s + QString::number(droppedNames.size()) + u')';
    return u"Этих товаров больше нет в прайс-листе, они удалены из корзины: "_s + named.join(u", "_s) + u" и "_s +
           last + u'.';
}

QString noPriceListNotice()
{
    return notRepriced + u"прайс-лист не загружен."_s;
}

QString unreadableNumberNotice(const RepricingError& error)
{
    const QString part = u"у товара "_s + quotedName(error.partName());
    if (error.unreadable() == RepricingError::Unreadable::Quantity)
        return notRepriced + part + u" в корзине количество "_s + quotedName(error.text()) + u", а не число."_s;
    // A heading of the list has no price at all.
    if (error.text().trimmed().isEmpty())
        return notRepriced + part + u" в прайс-листе нет цены."_s;
    return notRepriced + part + u" в прайс-листе цена "_s + quotedName(error.text()) + u", а не число."_s;
}
