#pragma once
#include <QString>

class QWidget;

// Shows a hint just below a field, saying why it left out what the user typed, pasted or dropped.
// A hint told from a menu (its Paste) comes again once the keyboard is back in the field's window,
// since that change closes it.
void showFieldHint(QWidget* field, const QString& text);
