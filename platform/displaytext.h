#pragma once
#include <QString>

// How much of a text a list row or a label shows. Laying out a text costs time by its length, on
// every repaint, so a name of megabytes would stall the window; no row or label is wide enough to
// show more than this anyway. What is stored (basket, order files, mail) keeps the whole text.
inline constexpr qsizetype DisplayTextLimit = 1000;

// The text as a view or label shows it: whole up to the limit, else its first characters and "…". A
// notice that quotes a name passes a smaller limit of its own.
QString displayPrefix(const QString& text, qsizetype limit = DisplayTextLimit);
