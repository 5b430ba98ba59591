#pragma once
#include "catcher/orderapplication.h"

#include <QList>

#include <exception>

struct ReceivedException {
    QObject* sender = nullptr;
    std::exception_ptr error;
};

// Records what reaches the application's exception handler, in order, in place of the program's own
// catcher: a test listens in init() (again after a window attached its catcher) and stops in cleanup().
class ExceptionRecorder {
protected:
    void listen()
    {
        OrderApplication::instance()->setExceptionHandler([this](QObject* sender, std::exception_ptr error) {
            received.append({sender, error});
        });
    }
    void stopListening()
    {
        OrderApplication::instance()->clearExceptionHandler();
        received.clear();
    }

    QList<ReceivedException> received;
};
