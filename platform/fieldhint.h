#pragma once
#include <QPoint>
#include <QString>

class QWidget;

// Shows a hint at a point of a field (in its coordinates), saying why it left out what the user typed,
// pasted or dropped. A hint told from a menu (its Paste) comes again once the keyboard is back in the
// field's window, since that change closes it.
void showFieldHint(QWidget* field, const QPoint& at, const QString& text);
// The hint just below the field.
void showFieldHint(QWidget* field, const QString& text);
