#include "orders/orderfiles.h"

#include "platform/clock.h"
#include "platform/fileerror.h"

QString orderStamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd.MM.yyyyzzz"));
}

QString orderLine(const BasketRow& row, const QString& currencyWord)
{
    return QStringList{row.name, row.price, currencyWord, row.quantity, row.total}.join(u'|');
}

QString orderIndexLine(const QString& orderName, const QDate& date, const QString& fileName)
{
    return orderName + u'|' + date.toString(QStringLiteral("dd.MM.yyyy")) + u'|' + fileName;
}

namespace {

// A name that, put after the order folder, names a file in that folder and nowhere else.
bool staysInFolder(const QString& name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

} // namespace

QString orderFileNameOf(const QString& indexLine)
{
    const QStringList fields = indexLine.split(u'|');
    return fields.size() >= 3 && staysInFolder(fields.at(2)) ? fields.at(2) : QString();
}

bool isAcceptableOrderName(const QString& orderName)
{
    return staysInFolder(orderName);
}

void saveOrder(const OrderToSave& order, TextLines& orderLines, TextLines& index)
{
    orderLines.lines().clear();
    const QString fileName = order.orderName + orderStamp(currentDateTime()) + u".txt";
    for (const BasketRow& row : order.rows)
        orderLines.lines().append(orderLine(row, order.currencyWord));
    if (!isAcceptableOrderName(order.orderName))
        throw FileError(QStringLiteral("Order name refused"), order.folder + fileName);
    orderLines.saveToFile(order.folder + fileName);

    const QString line = orderIndexLine(order.orderName, currentDateTime().date(), fileName);
    index.loadFromFile(order.indexPath);
    index.lines().append(line);
    index.saveToFile(order.indexPath);
}

bool removeIndexLine(TextLines& indexNow, const QString& line, qsizetype expectedPosition)
{
    QStringList& lines = indexNow.lines();
    const qsizetype position =
        expectedPosition >= 0 && expectedPosition < lines.size() && lines.at(expectedPosition) == line
            ? expectedPosition
            : lines.indexOf(line);
    if (position < 0)
        return false;
    lines.removeAt(position);
    return true;
}
