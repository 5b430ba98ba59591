#pragma once
#include <QDateTime>

// The local date and time as the program sees it. Tests set a fixed moment; otherwise it is the
// system clock.
QDateTime currentDateTime();
void setFixedDateTimeForTesting(const QDateTime& moment); // an invalid moment returns to the system clock
