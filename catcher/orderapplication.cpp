#include "catcher/orderapplication.h"

#include "catcher/silentabort.h"

#include <QDebug>
#include <QWidget>

namespace {

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an exception that is not a std::exception");
    }
}

QString describe(const QObject* sender)
{
    if (!sender)
        return QStringLiteral("no object");
    return QString::fromLatin1(sender->metaObject()->className()) + u" \"" + sender->objectName() + u'"';
}

bool isSilentAbort(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

OrderApplication::OrderApplication(int& argc, char** argv) : QApplication(argc, argv) {}

OrderApplication::~OrderApplication() = default;

OrderApplication* OrderApplication::instance()
{
    return qobject_cast<OrderApplication*>(QCoreApplication::instance());
}

bool OrderApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        passOnException(receiver, std::current_exception());
        return false;
    }
}

void OrderApplication::setExceptionHandler(ExceptionHandler handler)
{
    m_exceptionHandler = std::move(handler);
}

void OrderApplication::clearExceptionHandler()
{
    m_exceptionHandler = nullptr;
}

void OrderApplication::passOnException(QObject* sender, std::exception_ptr error)
{
    if (isSilentAbort(error))
        return;
    // A handler that failed half-way through a press must not leave the mouse captured.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    OrderApplication* app = instance();
    if (!app || !app->m_exceptionHandler) {
        qWarning().noquote() << "Unhandled exception in an event handler of" << describe(sender) << u':'
                             << describe(error);
        return;
    }
    // Copied so that a handler which detaches itself while it runs is not destroyed under its feet.
    const ExceptionHandler handler = app->m_exceptionHandler;
    try {
        handler(sender, error);
    } catch (...) {
        // The exception handler is the last stop: what it lets escape would end the program.
        qWarning().noquote() << "The exception handler failed on" << describe(sender) << u':'
                             << describe(std::current_exception());
    }
}
