#pragma once
#include <QString>
#include <QStringList>

class RepricingError;

// How many dropped parts the notice names; the rest it counts. Five names of the usual length still
// read at a glance in a notice box, and a longer list would turn the notice into a page of its own.
inline constexpr qsizetype DroppedPartsNamed = 5;

// The notice after repricing dropped basket rows whose parts the price list no longer has: the first
// DroppedPartsNamed names in basket order, each as it stood (a part in two rows counts twice), and how
// many went in all. Empty when nothing was dropped.
QString droppedPartsNotice(const QStringList& droppedNames);

// The notice when there is no price list to reprice from (none read yet, or the last read failed),
// and the basket stays as it was.
QString noPriceListNotice();

// The notice when a basket part's price in the list, or its quantity in the basket, is not a number,
// and the basket stays as it was: the part and the text as it stands there.
QString unreadableNumberNotice(const RepricingError& error);
