#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's geometry restored from the settings, kept within the screen's available area, so
// that a size larger than the screen or an edge far off it gives a window the screen can show. Any
// whole number the settings hold is taken without overflow.

// The stored size, no larger than the area.
QSize restoredSize(int width, int height, const QRect& available);

// The stored top-left corner, moved just enough to bring a window of the given size (its minimum
// size may have made it larger than stored) inside the area; to the area's start where it cannot fit.
QPoint restoredPosition(int left, int top, const QSize& size, const QRect& available);
