#include "platform/eventhooks.h"

#include <QMouseEvent>

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, std::function<void(QEvent*)> handler)
        : QObject(target), m_type(type), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            m_handler(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_handler;
};

} // namespace

void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler)
{
    new EventHook(control, QEvent::KeyPress,
                  [handler = std::move(handler)](QEvent* event) { handler(*static_cast<QKeyEvent*>(event)); });
}

void onDoubleClick(QObject* area, std::function<void()> handler)
{
    new EventHook(area, QEvent::MouseButtonDblClick, [handler = std::move(handler)](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            handler();
    });
}
