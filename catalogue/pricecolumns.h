#pragma once
#include "platform/wildcardmask.h"

#include <QString>
#include <QStringList>

// The catalogue's four column lists: entry i of each is row i of the price list view.
struct PriceColumns {
    QStringList namelist, pricelist, unitlist, codelist;

    void clear();
    qsizetype size() const { return namelist.size(); }
};

// The rows of a whole price list, one per line in file order: the price with its blanks removed and
// its "," turned into the decimal separator; a line with a price gets the currency word and its
// article code, a heading gets neither. One slot array serves the whole pass, so a line with fewer
// fields takes the later fields of the line before it.
void appendWholeList(const QStringList& lines, const QString& currencyWord, const QString& decimalSeparator,
                     PriceColumns& columns);

// The search mask for a query: the query in upper case with "*" at both ends, so it hits anywhere.
QString searchMask(const QString& query);
// Why the query cannot be searched for; MaskFault::None when it can.
MaskFault searchQueryFault(const QString& query);

// The rows of the lines that match the query, the prices as in the file. Every line is split, the
// ones that do not match too. Throws InvalidMask at the first line when the query makes the mask
// invalid.
void appendSearchResults(const QStringList& lines, const QString& query, const QString& currencyWord,
                         PriceColumns& columns);
