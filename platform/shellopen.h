#pragma once
#include "platform/installedhook.h"

#include <QList>
#include <QString>

// The shell's "open". A web address opens in the default browser; anything else is a program,
// started on its own with the parameters text as its one argument (blanks and all, no quoting) in
// the working folder. Whether it worked is not reported: callers go on either way.
void shellOpen(const QString& file, const QString& parameters = {}, const QString& workingFolder = {});

// Test hook: while one exists, shellOpen records its calls instead of opening anything.
struct ShellOpenCall {
    QString file;
    QString parameters;
    QString workingFolder;
};
class RecordedShellOpens : public InstalledHook<RecordedShellOpens> {
public:
    QList<ShellOpenCall> calls;
};
