#pragma once
#include "platform/fileerror.h"
#include "platform/httpget.h"
#include "platform/silenthosts.h"

#include <QString>
#include <QStringList>

#include <optional>

// The one way every file and text comes from the supplier's download host: a GET of its own for
// each download, and a failure absorbed here; the caller learns what failed and decides whether
// the user hears of it.

// The address of a path on a host given as name[:port]: plain HTTP.
QString downloadAddress(const QString& host, const QString& path);

// What a file download does with a body that arrived empty.
enum class EmptyBody { Write, KeepFile };

// How a file download ended: its file written, or why the file on disk stayed as it was.
struct FileDownload {
    enum class Result { Written, NotReceived, EmptyBody, NotWritten };
    Result result = Result::NotReceived;
    std::optional<HttpError> receiveFailure; // with NotReceived
    std::optional<FileError> writeFailure;   // with NotWritten

    bool written() const { return result == Result::Written; }
};

// A text download: whether its GET succeeded (the caller's success-only steps hang on that) and
// the body's lines, read with byte-order-mark detection, else as Windows-1251, and split at CR LF,
// LF or CR. After a failure there are no lines.
struct TextDownload {
    bool succeeded = false;
    QStringList lines;
};

// Downloads that belong together, such as the ones of a run of the update command, each a GET of
// its own within the limits. Once a download from a host has timed out, with no connection made or
// with a connection that stalled, the later downloads from that host fail at once, as they would
// after their own time-out: a host that cannot be reached or hangs costs one time-out, not one per
// download. A web page that comes instead of the file (a network that asks for a login first answers
// every address with one) fails the download as a GET that brought nothing.
class DownloadSession {
public:
    explicit DownloadSession(const HttpLimits& limits = {}) : m_limits(limits) {}

    // GETs the address and, only when that succeeded, writes the body byte for byte over the file,
    // through a temporary file renamed over the old one, so a failed write leaves the old file whole.
    FileDownload downloadFile(const QString& address, const QString& path, EmptyBody emptyBody = EmptyBody::Write);
    TextDownload downloadText(const QString& address);

private:
    QByteArray get(const QString& address); // throws HttpError

    HttpLimits m_limits;
    SilentHosts m_hosts;
};
