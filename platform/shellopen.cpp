#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

RecordedShellOpens* recorder = nullptr;

bool isWebAddress(const QString& file)
{
    const QString scheme = QUrl(file).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

RecordedShellOpens::RecordedShellOpens()
{
    recorder = this;
}

RecordedShellOpens::~RecordedShellOpens()
{
    if (recorder == this)
        recorder = nullptr;
}

void shellOpen(const QString& file, const QString& parameters, const QString& workingFolder)
{
    if (recorder) {
        recorder->calls.append({file, parameters, workingFolder});
        return;
    }
    if (isWebAddress(file)) {
        QDesktopServices::openUrl(QUrl(file, QUrl::TolerantMode));
        return;
    }
    const QStringList arguments = parameters.isEmpty() ? QStringList() : QStringList{parameters};
    QProcess::startDetached(file, arguments, workingFolder);
}
