#pragma once
#include <QString>

#include <optional>

// Numbers as the program writes and reads them: written in the system's number format (a decimal
// separator of the system's choosing, no digit grouping); read with the price list's "," as well.

// The general text of a number, the one form of every computed money total: at most 15 significant
// digits, no grouping, no trailing zeros, no separator for a whole value, "-" when negative.
QString generalNumberText(double value, const QString& decimalSeparator);

// A price, line total or quantity, read the one way every part of the program reads them: blanks
// (a price may group its thousands with them) are dropped, and "," (the price list's mark on every
// system), "." and the given separator are each a decimal mark; what is left is a decimal number with
// an optional sign, digits, at most one decimal mark and an exponent ("1.234,5" and "1,2,3" are
// unreadable). A number a double cannot hold (too large, or too small to be told from zero) is unreadable.
std::optional<double> readNumber(const QString& text, const QString& decimalSeparator);

// A whole decimal number with an optional sign, within 32 bits ("007" reads 7).
std::optional<int> readWholeNumber(const QString& text);
