#include "updates/downloadsteps.h"

#include "platform/filestore.h"
#include "platform/textencoding.h"

#include <QUrl>

#include <exception>

QString downloadAddress(const QString& host, const QString& path)
{
    return u"http://" + host + path;
}

bool DownloadSession::downloadFile(const QString& address, const QString& path, EmptyBody emptyBody)
{
    try {
        const QByteArray body = get(address);
        if (body.isEmpty() && emptyBody == EmptyBody::KeepFile)
            return false;
        writeWholeFile(path, body);
        return true;
    } catch (const std::exception&) {
        // No connection, an error status or a file that cannot be written: the old file stays.
        return false;
    }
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
