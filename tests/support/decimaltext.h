#pragma once
#include <QString>

// A number as a test expects the program to write it: the tests write their numbers with "," and this
// puts the system's decimal separator in its place.
QString withSeparator(const QString& commaText, const QString& decimalSeparator);
