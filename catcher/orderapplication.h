#pragma once
#include <QApplication>

#include <exception>
#include <functional>

// The application object. Whatever an event handler, a timer tick or a slot lets escape ends that
// handler and is caught here, so the program goes on with its next event: the silent abort is
// swallowed, every other exception goes to the one attached exception handler, or to stderr when
// none is attached. Nothing is ever shown to the user.
class OrderApplication : public QApplication {
    Q_OBJECT
public:
    // sender: the object whose event handler let the exception escape.
    using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

    OrderApplication(int& argc, char** argv);
    ~OrderApplication() override;

    // The running application, or nullptr when there is none or it is a plain QApplication.
    static OrderApplication* instance();

    // The last resort: what a handler run outside the guard at its edge lets escape is caught here.
    bool notify(QObject* receiver, QEvent* event) override;

    // What a handler let escape: the silent abort is dropped, anything else goes to the attached
    // handler, or to stderr when none is attached or the application is a plain QApplication.
    static void passOnException(QObject* sender, std::exception_ptr error);

    // Replaces the attached handler; the one held before is dropped, not chained.
    void setExceptionHandler(ExceptionHandler handler);
    void clearExceptionHandler();
    // Empty (false when tested) while no handler is attached.
    const ExceptionHandler& exceptionHandler() const { return m_exceptionHandler; }

private:
    ExceptionHandler m_exceptionHandler;
};
