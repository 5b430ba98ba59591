/*
 * Each hook is an EventHook that is parented to its target and installed on it as an event filter,
 * so it dies with the target. The filter calls its handler for the chosen event types and then
 * lets the event go on. onClick defers its handler to the event loop and skips the release that
 * ends a double click.
 */
#include "platform/eventhooks.h"

#include <QList>
#include <QMouseEvent>

#include <utility>

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* target, QList<QEvent::Type> types, std::function<void(QEvent*)> handler)
        : QObject(target), m_types(std::move(types)), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_types.contains(event->type()))
            m_handler(event);
        // The base filter returns false, so the control still gets the event.
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QEvent::Type> m_types;
    std::function<void(QEvent*)> m_handler;
};

} // namespace

void onKeyDown(QObject* control, std::function<void(const QKeyEvent&)> handler)
{
    new EventHook(control, {QEvent::KeyPress},
                  [handler = std::move(handler)](QEvent* event) { handler(*static_cast<QKeyEvent*>(event)); });
}

void onDoubleClick(QObject* area, std::function<void()> handler)
{
    new EventHook(area, {QEvent::MouseButtonDblClick}, [handler = std::move(handler)](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            handler();
    });
}

void onClick(QObject* area, std::function<void()> handler)
{
    new EventHook(area, {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
                  [area, handler = std::move(handler), endingDoubleClick = false](QEvent* event) mutable {
                      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                          return;
                      // A double click comes as press, release, double click, release: the flag
                      // set here swallows that last release, so the pair counts as one click.
                      if (event->type() == QEvent::MouseButtonDblClick)
                          endingDoubleClick = true;
                      else if (!std::exchange(endingDoubleClick, false))
                          QMetaObject::invokeMethod(area, handler, Qt::QueuedConnection);
                  });
}
