#include "catcher/handlerguard.h"

#include "catcher/orderapplication.h"
#include "platform/eventhooks.h"

#include <QAbstractButton>
#include <QAction>

namespace {
// Set while a handler presses a control from code: where the pressed control's handler leaves what
// it let escape. Everything runs on the user-interface thread.
std::exception_ptr* pressedFromCode = nullptr;

void pressAndRethrow(const std::function<void()>& press)
{
    std::exception_ptr escaped;
    std::exception_ptr* const outer = pressedFromCode;
    pressedFromCode = &escaped;
    press();
    pressedFromCode = outer;
    if (escaped)
        std::rethrow_exception(escaped);
}
} // namespace

void runHandler(QObject* sender, const std::function<void()>& handler) noexcept
{
    // Only the handler a press from code runs directly answers to it; whatever runs inside that
    // handler (a press of its own, a tick during a message box) has its own edge.
    std::exception_ptr* const presser = pressedFromCode;
    pressedFromCode = nullptr;
    std::exception_ptr escaped;
    try {
        handler();
    } catch (...) {
        escaped = std::current_exception();
    }
    pressedFromCode = presser;
    if (!escaped)
        return;
    if (presser) {
        if (!*presser)
            *presser = escaped;
        return;
    }
    OrderApplication::passOnException(sender, escaped);
}

void pressFromCode(QAbstractButton* button)
{
    pressAndRethrow([button] { button->click(); });
}

void pressFromCode(QAction* item)
{
    if (item->isEnabled())
        pressAndRethrow([item] { item->trigger(); });
}

void connectKeyDown(QWidget* control, std::function<void(const QKeyEvent&)> handler)
{
    onKeyDown(control, [control, handler = std::move(handler)](const QKeyEvent& key) {
        runHandler(control, [&] { handler(key); });
    });
}

void connectDoubleClick(QWidget* area, std::function<void()> handler)
{
    onDoubleClick(area, [area, handler = std::move(handler)] { runHandler(area, handler); });
}

void connectClick(QWidget* area, std::function<void()> handler)
{
    onClick(area, [area, handler = std::move(handler)] { runHandler(area, handler); });
}
