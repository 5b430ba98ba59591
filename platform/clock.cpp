/*
 * Returns the fixed test moment while it is valid, and the system's local time otherwise.
 */
#include "platform/clock.h"

namespace {
QDateTime fixedMoment;
}

QDateTime currentDateTime()
{
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

void setFixedDateTimeForTesting(const QDateTime& moment)
{
    fixedMoment = moment;
}
