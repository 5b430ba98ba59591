#pragma once
#include <QString>

// A small price list as the supplier publishes it: a title line, two groups, five parts.
QString samplePriceList();
