#pragma once
#include <QKeyEvent>
#include <QObject>

#include <functional>

// Handlers hooked onto a control's events the way the program's key and double-click handlers
// expect: they run before the control sees the event, and the event is left to the control after.

// A key pressed in the control.
void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler);
// A left-button double click anywhere in the area (for a list: its viewport, on a row or below the last one).
void onDoubleClick(QObject* area, std::function<void()> handler);

// The Enter key, from the main keyboard or the keypad.
inline bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
