#pragma once
#include <QObject>

#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;

// Every event handler of the program runs inside the catcher's guard, so that nothing it lets escape
// unwinds through the toolkit's own frames (built without exception support, they would be skipped
// without their clean-up). What escapes goes where the application's notify() sends it: the silent
// abort nowhere, anything else to the attached exception handler. sender: the control whose event
// ran the handler.
void runHandler(QObject* sender, const std::function<void()>& handler) noexcept;

// A handler pressing another control from code: what the pressed control's handler lets escape comes
// out here, so the pressing handler ends at that point, as if it had called that handler itself.
// A disabled control does nothing.
void pressFromCode(QAbstractButton* button);
void pressFromCode(QAction* item);

// Hooks a handler (a member function of receiver, taking none or the first of the signal's
// arguments) to a control's signal, inside the guard.
template <typename Control, typename Signal, typename Receiver, typename Owner, typename... Args>
QMetaObject::Connection connectHandler(Control* control, Signal signal, Receiver* receiver,
                                       void (Owner::*handler)(Args...))
{
    return QObject::connect(control, signal, receiver, [control, receiver, handler](Args... args) {
        runHandler(control, [&] { (receiver->*handler)(args...); });
    });
}

// A key pressed in the control, before the control sees it.
void connectKeyDown(QWidget* control, std::function<void(const QKeyEvent&)> handler);
// A left double click in the area (for a list: its viewport), before the area sees it.
void connectDoubleClick(QWidget* area, std::function<void()> handler);
// A left click in the area (for a list: its viewport), once the area has taken it.
void connectClick(QWidget* area, std::function<void()> handler);
