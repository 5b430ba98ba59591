#pragma once
#include <QString>

// What the program asks of the operating system about where it runs.

// The computer's name, or "n/a" when the system gives none.
QString computerName();
// The logon name of the user the program runs as, or "n/a" when the system gives none.
QString userName();
// The Windows version number ("5.1" on Windows XP). There is no Windows registry on this
// platform, so it is always the empty text.
QString winversion();
