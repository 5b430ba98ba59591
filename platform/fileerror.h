#pragma once
#include <QString>
#include <stdexcept>

// A file that could not be read, written or removed. Handlers let it escape to the crash catcher unless they
// say otherwise; those that tell the user say why with fileFailureSentence.
class FileError : public std::runtime_error {
public:
    enum class Access { Read, Write, Remove };

    // systemError: the errno of the failing call, 0 when none is known.
    FileError(const QString& what, const QString& path, Access access, int systemError = 0);
    const QString& path() const { return m_path; }
    Access access() const { return m_access; }
    int systemError() const { return m_systemError; }

private:
    QString m_path;
    Access m_access;
    int m_systemError;
};

// What failed, for the user, in Russian: "Не удалось записать файл «…»: на диске нет места." The
// reason is left out when the system gave none the user could act on.
QString fileFailureSentence(const FileError& error);

// The notice for what the failure kept from happening: "Черновик не сохранён. Не удалось записать…".
QString fileFailureNotice(const QString& whatDidNotHappen, const FileError& error);
