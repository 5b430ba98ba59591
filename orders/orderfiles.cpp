#include "orders/orderfiles.h"

#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/textencoding.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>

namespace {

const QString orderFileExtension = QStringLiteral(".txt");

QString orderStamp(const QDate& date, int millisecond)
{
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("%1").arg(millisecond, 3, 10, QChar(u'0'));
}

// The moment's stamp, or the first one after it within the same day's thousand that names no file in
// the folder and no index line.
QString freeOrderFileName(const QString& folder, const QString& orderName, const QDateTime& moment,
                          const QStringList& indexLines)
{
    const auto taken = [&](const QString& fileName) {
        if (QFileInfo::exists(folder + fileName))
            return true;
        for (const QString& line : indexLines)
            if (line.endsWith(u'|' + fileName))
                return true;
        return false;
    };
    for (int step = 0; step < 1000; ++step) {
        const QString fileName =
            orderName + orderStamp(moment.date(), (moment.time().msec() + step) % 1000) + orderFileExtension;
        if (!taken(fileName))
            return fileName;
    }
    throw FileError(QStringLiteral("No free order file name"), folder + orderName, FileError::Access::Write, EEXIST);
}

} // namespace

QString orderStamp(const QDateTime& moment)
{
    return orderStamp(moment.date(), moment.time().msec());
}

QString orderLine(const BasketRow& row, const QString& currencyWord)
{
    QStringList fields{row.name, row.price, currencyWord, row.quantity, row.total};
    for (QString& field : fields)
        field = firstLine(field); // a row is one line of the file
    return fields.join(u'|');
}

QString orderIndexLine(const QString& orderName, const QDate& date, const QString& fileName)
{
    return orderName + u'|' + date.toString(QStringLiteral("dd.MM.yyyy")) + u'|' + fileName;
}

QString orderFileNameOf(const QString& indexLine)
{
    // A line is name|date|file with the name at the start of the file name, so a name holding n bars
    // gives 2n + 3 fields.
    const QStringList fields = indexLine.split(u'|');
    if (fields.size() < 3 || fields.size() % 2 == 0)
        return QString();
    const qsizetype nameFields = (fields.size() - 1) / 2;
    const QString orderName = fields.mid(0, nameFields).join(u'|');
    const QString fileName = fields.mid(nameFields + 1).join(u'|');
    const bool ownFile = fileName.startsWith(orderName) && fileName.endsWith(orderFileExtension) &&
                         !fileName.contains(u'/') && !fileName.contains(u'\\');
    return ownFile ? fileName : QString();
}

void saveOrder(const OrderToSave& order, TextLines& index)
{
    TextLines orderLines;
    for (const BasketRow& row : order.rows)
        orderLines.lines().append(orderLine(row, order.currencyWord));
    // The index is read first: its encoding decides which names it can hold, and its lines which
    // file names are taken.
    index.loadFromFile(order.indexPath);
    QString orderName = order.orderName;
    if (!isAcceptableOrderName(orderName, index.encoding())) {
        if (order.refusedName == OrderToSave::RefusedName::Refuse)
            throw FileError(QStringLiteral("Order name refused"), order.folder + orderName, FileError::Access::Write);
        orderName = acceptableOrderName(orderName, index.encoding());
    }
    const QDateTime moment = currentDateTime();
    const QString fileName = freeOrderFileName(order.folder, orderName, moment, index.lines());
    const QString orderPath = order.folder + fileName;
    orderLines.saveToFile(orderPath);

    index.lines().append(orderIndexLine(orderName, moment.date(), fileName));
    try {
        index.saveToFile(order.indexPath);
    } catch (const FileError&) {
        // An order file no index line names would never be listed, opened or deleted.
        index.lines().removeLast();
        QFile::remove(orderPath);
        throw;
    }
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

void removeIndexLineFromFile(const QString& indexPath, const QString& line, qsizetype expectedPosition)
{
    TextLines indexNow;
    indexNow.loadFromFile(indexPath);
    if (removeIndexLine(indexNow, line, expectedPosition))
        indexNow.saveToFile(indexPath);
}
