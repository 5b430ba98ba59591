/*
 * Sends each open request to the recorder when one is installed, to the desktop's URL handler for
 * http and https addresses, and otherwise to a detached process.
 */
#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

bool isWebAddress(const QString& file)
{
    const QString scheme = QUrl(file).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

void shellOpen(const QString& file, const QString& parameters, const QString& workingFolder)
{
    if (RecordedShellOpens* recorder = RecordedShellOpens::installed()) {
        recorder->calls.append({file, parameters, workingFolder});
        return;
    }
    if (isWebAddress(file)) {
        QDesktopServices::openUrl(QUrl(file, QUrl::TolerantMode));
        return;
    }
    // An empty parameters text gives the program no argument at all, rather than one empty
    // argument.
    const QStringList arguments = parameters.isEmpty() ? QStringList() : QStringList{parameters};
    QProcess::startDetached(file, arguments, workingFolder);
}
