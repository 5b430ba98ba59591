#pragma once
#include "orders/basketrow.h"
#include "orders/ordername.h"
#include "platform/textlines.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Saved orders: one order file per order in the folder "draft" or "send", one basket row a line,
// and one index line per order in the folder's index file.

// The date of saving followed directly by the milliseconds: "03.10.2017457".
QString orderStamp(const QDateTime& moment);
// A basket row as a line of an order file: name, price, currency word, quantity, line total, each
// up to its first line break.
QString orderLine(const BasketRow& row, const QString& currencyWord);
// An order's line in its index file: name, date, order file name.
QString orderIndexLine(const QString& orderName, const QDate& date, const QString& fileName);

// The order file an index line names, when it is that order's own: the order name, a stamp and
// ".txt" within the folder. Otherwise the empty text: a line with fewer fields (the list shows the
// previous line's file there), or one edited to name another file, must not have it touched. An
// order name holding "|", kept from before names were checked, is read back whole.
QString orderFileNameOf(const QString& indexLine);

struct OrderToSave {
    QString folder;    // the order folder, ending with a separator
    QString indexPath; // the folder's index file
    QString orderName;
    QList<BasketRow> rows;
    QString currencyWord;
    // A name the index cannot hold: refused (FileError), or replaced by the nearest one it can, for
    // an order that must be recorded whatever its name.
    enum class RefusedName { Refuse, Replace } refusedName = RefusedName::Refuse;
};

// Reads the index file afresh into the index list, writes the order file under a name that no file
// in the folder and no index line has yet (the stamp's milliseconds step on), appends the order's line
// to the index and writes it back in the encoding it was read in. Throws FileError at the step that
// fails: a refused name writes nothing, a failed order file adds no index line, and a failed index
// write removes the order file again, so the folder holds what the index lists.
void saveOrder(const OrderToSave& order, TextLines& index);

// Removes an order's index line from the index file as it is now, so lines added since the list
// was read stay: the line at the expected position when it is there, else its first occurrence.
// Returns false when the file no longer holds the line.
bool removeIndexLine(TextLines& indexNow, const QString& line, qsizetype expectedPosition);
// The same on the index file itself, read afresh and written back only when it held the line.
// Throws FileError when the file cannot be read or written; it is then as it was.
void removeIndexLineFromFile(const QString& indexPath, const QString& line, qsizetype expectedPosition);
