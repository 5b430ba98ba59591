#pragma once
#include <QString>
#include <stdexcept>

// A file that could not be read or written. Handlers let it escape to the crash catcher unless they
// say otherwise.
class FileError : public std::runtime_error {
public:
    FileError(const QString& what, const QString& path);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
