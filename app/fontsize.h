#pragma once
class QWidget;

// The point size of a view's font, which its rows and header follow.
void setFontPointSize(QWidget* view, int pointSize);
