#pragma once
#include <QKeyEvent>
#include <QObject>

#include <functional>

// Runs a handler for every key pressed in a control before the control sees it. The key is left to
// the control afterwards, as the handlers of this program expect.
void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler);

// The Enter key, from the main keyboard or the keypad.
inline bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
