/*
 * Collects the notices of failed write-backs and joins them into one text.
 */
#include "app/writebackfailures.h"

#include "platform/fileerror.h"

void WriteBackFailures::attempt(const QString& whatIsLost, const std::function<void()>& write)
{
    // Only a FileError is caught; any other exception leaves attempt.
    try {
        write();
    } catch (const FileError& error) {
        m_notices.append(fileFailureNotice(whatIsLost, error));
    }
}

QString WriteBackFailures::notice() const
{
    // Notices are separated by an empty line.
    return m_notices.join(QStringLiteral("\n\n"));
}
