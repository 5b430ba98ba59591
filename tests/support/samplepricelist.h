#pragma once
#include <QByteArray>
#include <QString>

// A small price list as the supplier publishes it: a title line, two groups, five parts.
QString samplePriceList();
// The supplier's format at its edges, as bytes of a file: tests/data/price-edgecases.txt.
QByteArray edgeCasePriceList();
