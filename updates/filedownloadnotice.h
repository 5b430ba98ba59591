#pragma once
#include <QString>

struct FileDownload;

// How a notice about one downloaded file words it.
struct FileDownloadWords {
    QString notReceived; // what did not happen when nothing came: "Прайс-лист не обновлён"
    QString notWritten;  // what did not happen when the file could not be written
    QString file;        // the file on the server, as subject or object: "прайс-лист"
    QString ofFile;      // the same after "нет" or "вместо": "прайс-листа"
};

// The notice for a file download that did not end in a new file: what did not happen and why, in
// plain Russian, naming the host (name[:port]) it came from or the file it was to be. Empty for a
// download that was written.
QString fileDownloadFailureNotice(const FileDownload& download, const QString& host, const FileDownloadWords& words);
