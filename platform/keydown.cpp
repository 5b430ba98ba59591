/*
 * Gives a control a filter object it owns, which calls the handler on each key press and then lets
 * the event go on.
 */
#include "platform/keydown.h"

namespace {

class KeyDownFilter : public QObject {
public:
    // Parented to the control, the filter is deleted with it.
    KeyDownFilter(QObject* control, std::function<void(const QKeyEvent&)> handler)
        : QObject(control), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_handler(*static_cast<QKeyEvent*>(event));
        // The base returns false, so the key still reaches the control.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QKeyEvent&)> m_handler;
};

} // namespace

void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler)
{
    control->installEventFilter(new KeyDownFilter(control, std::move(handler)));
}
