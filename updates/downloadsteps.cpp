#include "updates/downloadsteps.h"

#include "platform/filestore.h"
#include "platform/textencoding.h"

#include <QUrl>

QString downloadAddress(const QString& host, const QString& path)
{
    return u"http://" + host + path;
}

FileDownload DownloadSession::downloadFile(const QString& address, const QString& path, EmptyBody emptyBody)
{
    // No connection, an error status, an empty body kept out or a file that cannot be written: the
    // old file stays.
    QByteArray body;
    try {
        body = get(address);
    } catch (const HttpError& error) {
        return {FileDownload::Result::NotReceived, error, std::nullopt};
    }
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
        return {true, splitTextLines(decodeText(get(address)).text)};
    } catch (const HttpError&) {
        return {};
    }
}

QByteArray DownloadSession::get(const QString& address)
{
    const QUrl url(address);
    const QString host = url.host() + u':' + QString::number(url.port(80));
    if (m_unreachableHosts.contains(host))
        throw HttpConnectTimeout("GET " + address.toStdString() + ": the host did not answer earlier");
    try {
        return httpGet(address, m_limits);
    } catch (const HttpConnectTimeout&) {
        m_unreachableHosts.insert(host);
        throw;
    }
}
