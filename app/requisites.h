#pragma once
#include <QString>
#include <QStringList>

// The customer's requisites, "user.ini": one text whose lines are separated by CR LF.
namespace Requisites {

inline constexpr int FieldCount = 6;
// A field takes at most this many characters of its line.
inline constexpr int MaxLineLength = 4096;

// Requisite line n of the text; a line the text does not have is empty.
QString line(const QString& text, int n);

// The text with lines 0 to 5 replaced by the six fields, each up to its first line break; missing
// lines up to line 5 are added, later lines stay as they were.
QString withFields(const QString& text, const QStringList& fields);

} // namespace Requisites
