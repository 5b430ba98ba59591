#include "updates/downloadsteps.h"

#include "platform/filestore.h"
#include "platform/textencoding.h"

#include <exception>

QString downloadAddress(const QString& host, const QString& path)
{
    return u"http://" + host + path;
}

bool downloadFile(const QString& address, const QString& path, EmptyBody emptyBody, const HttpLimits& limits)
{
    try {
        const QByteArray body = httpGet(address, limits);
        if (body.isEmpty() && emptyBody == EmptyBody::KeepFile)
            return false;
        writeWholeFile(path, body);
        return true;
    } catch (const std::exception&) {
        // No connection, an error status or a file that cannot be written: the old file stays.
        return false;
    }
}

TextDownload downloadText(const QString& address, const HttpLimits& limits)
{
    try {
        return {true, splitTextLines(decodeText(httpGet(address, limits)).text)};
    } catch (const HttpError&) {
        return {};
    }
}
