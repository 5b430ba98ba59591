#pragma once
#include <QPoint>
#include <QStringList>

class QAbstractItemView;
class QAction;
class QLineEdit;
class QMainWindow;
class QString;
class QWidget;

// Menu items chosen the way the user chooses them. Each helper fails the running test when the
// menu does not open or the item cannot be reached; callers check QTest::currentTestFailed().

// Opens the item's group from the window's menu bar and clicks the item.
void chooseMenuItem(QMainWindow* window, QAction* item);
// Opens the view's pop-up menu with a right click at a point of its viewport and clicks the item.
void choosePopupItem(QAbstractItemView* view, const QPoint& at, QAction* item);
// Opens a shown field's pop-up menu with a right click in its window and clicks its Paste item. The menu may be
// the field's own or the one its combo box or spin box makes for it, which runs until an item is chosen.
void pasteFromContextMenu(QLineEdit* field);
// The same with the Menu key, which opens the menu of the widget that has the keyboard focus.
void pasteFromMenuKey(QWidget* focused);

// Drags the text onto the widget and drops it at the point, as the windowing system delivers a drag:
// it enters, then drops. Whether the widget took the drop.
bool dropText(QWidget* target, const QPoint& at, const QString& text);

// Adds the tool tip shown now, if there is one and it is not among the hints yet.
void noteShownHint(QStringList& hints);

// Types the text into the widget a character at a time, as a keyboard of any layout does: each key
// press carries its character (a pair of surrogates as one), which QTest::keyClicks cannot do
// outside Latin-1.
void typeText(QWidget* widget, const QString& text);
