#pragma once
#include <QString>

struct FileDownload;

// The notice for an installer download that did not end in a new "Setup.exe": what did not happen
// and why, in plain Russian, naming the host (name[:port]) it came from or the file it was to be.
// Empty for a download that was written.
QString installerFailureNotice(const FileDownload& download, const QString& host);
