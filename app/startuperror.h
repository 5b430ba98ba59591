#pragma once
#include <QString>
#include <stdexcept>

// A start-up file the program cannot start without; the program entry names the file and exits.
class StartupError : public std::runtime_error {
public:
    StartupError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
