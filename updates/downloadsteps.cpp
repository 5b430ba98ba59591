/*
 * Carries out the download session. Each download goes through get, which fetches within the
 * session's limits and turns a web page into an HttpError, so file and text downloads see a single
 * failure type.
 */
#include "updates/downloadsteps.h"

#include "platform/filestore.h"
#include "platform/textencoding.h"
#include "platform/webpage.h"

#include <utility>

QString downloadAddress(const QString& host, const QString& path)
{
    return u"http://" + host + path;
}

FileDownload DownloadSession::downloadFile(const QString& address, const QString& path, EmptyBody emptyBody)
{
    // No connection, an error status, a web page, an empty body kept out or a file that cannot be
    // written: the old file stays.
    QByteArray body;
    try {
        body = get(address);
    } catch (const HttpError& error) {
        return {FileDownload::Result::NotReceived, error, std::nullopt};
    }
    // Emptiness is tested only after a successful GET; with EmptyBody::Write an empty body still
    // overwrites the file with zero bytes.
    if (body.isEmpty() && emptyBody == EmptyBody::KeepFile)
        return {FileDownload::Result::EmptyBody, std::nullopt, std::nullopt};
    try {
        writeWholeFile(path, body);
    } catch (const FileError& error) {
        return {FileDownload::Result::NotWritten, std::nullopt, error};
    }
    return {FileDownload::Result::Written, std::nullopt, std::nullopt};
}

TextDownload DownloadSession::downloadText(const QString& address)
{
    try {
        // Any HttpError, a web page included, gives the default result: succeeded false and no
        // lines. Other exceptions pass through.
        return {true, splitTextLines(decodeText(get(address)).text)};
    } catch (const HttpError&) {
        return {};
    }
}

QByteArray DownloadSession::get(const QString& address)
{
    HttpReply reply = m_hosts.get(address, m_limits);
    if (isWebPage(reply))
        throw HttpError("GET " + address.toStdString() + ": a web page came instead", HttpError::Failure::WebPage);
    // The body is moved out because the reply is dropped on return.
    return std::move(reply.body);
}
