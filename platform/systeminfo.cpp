/*
 * Reads the host name and the effective user's login name from the system, giving the shared "n/a"
 * text when either is missing or empty; winversion always returns empty text.
 */
#include "platform/systeminfo.h"

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>

namespace {
const QString notAvailable = QStringLiteral("n/a");
}

QString computerName()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? notAvailable : name;
}

QString userName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return notAvailable;
}

QString winversion()
{
    return QString();
}
