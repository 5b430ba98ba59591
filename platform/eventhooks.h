#pragma once
#include <QKeyEvent>
#include <QObject>

#include <functional>

// Handlers hooked onto a control's events the way the program's key and click handlers expect: a
// key or double-click handler runs before the control sees the event, a click handler once the
// control has taken the click; the event is left to the control.

// A key pressed in the control.
void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler);
// A left-button double click anywhere in the area (for a list: its viewport, on a row or below the last one).
void onDoubleClick(QObject* area, std::function<void()> handler);
// A left-button click anywhere in the area (for a list: its viewport, on a row or below the last
// one). The handler runs from the event loop after the release, so it sees what the click did (for
// a list, the selection it left; a click below the last row leaves none). A double click is one
// click: the release that ends it is not another.
void onClick(QObject* area, std::function<void()> handler);

// The Enter key, from the main keyboard or the keypad.
inline bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
