#pragma once
#include "orders/basketrow.h"
#include "platform/textlines.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Saved orders: one order file per order in the folder "draft" or "send", one basket row a line,
// and one index line per order in the folder's index file.

// The date of saving followed directly by the milliseconds: "03.10.2017457".
QString orderStamp(const QDateTime& moment);
// A basket row as a line of an order file: name, price, currency word, quantity, line total.
QString orderLine(const BasketRow& row, const QString& currencyWord);
// An order's line in its index file: name, date, order file name.
QString orderIndexLine(const QString& orderName, const QDate& date, const QString& fileName);

// The order file an index line names: its own third field, or the empty text when the line has
// fewer fields (the list shows the previous line's file there, which must not be taken for it) or
// when that field is a path that leads out of the order folder (an edited index file).
QString orderFileNameOf(const QString& indexLine);

// An order name that would put the order file outside its folder is refused like a name the file
// system refuses.
bool isAcceptableOrderName(const QString& orderName);

struct OrderToSave {
    QString folder;    // the order folder, ending with a separator
    QString indexPath; // the folder's index file
    QString orderName;
    QList<BasketRow> rows;
    QString currencyWord;
};

// Writes the order file, then reads the index file afresh into the index list, appends the order's
// line and writes the index back in the encoding it was read in. The order file's lines are left in
// orderLines. Throws FileError at the step that fails: a refused name writes nothing, and a failed
// order file adds no index line.
void saveOrder(const OrderToSave& order, TextLines& orderLines, TextLines& index);

// Removes an order's index line from the index file as it is now, so lines added since the list
// was read stay: the line at the expected position when it is there, else its first occurrence.
// Returns false when the file no longer holds the line.
bool removeIndexLine(TextLines& indexNow, const QString& line, qsizetype expectedPosition);
