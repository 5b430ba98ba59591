#include "platform/httpget.h"

#include "platform/curltransfer.h"

#include <QUrl>

#include <string>

namespace {

struct Body {
    QByteArray bytes;
    qint64 limit = 0;
};

// Taking less than was given stops the transfer with an error.
size_t appendToBody(char* data, size_t size, size_t count, void* userData)
{
    auto* body = static_cast<Body*>(userData);
    const qsizetype length = qsizetype(size * count);
    if (body->bytes.size() + length > body->limit)
        return 0;
    body->bytes.append(data, length);
    return size * count;
}

std::string failure(const QString& address, const std::string& reason)
{
    return "GET " + address.toStdString() + ": " + reason;
}

// What the transport's result tells a user: the causes they can tell apart, the rest as Other.
HttpError::Failure failureOf(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpError::Failure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        return HttpError::Failure::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Failure::NoAnswer;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return HttpError::Failure::Broken;
    // The body's limit: announced beyond it, or refused by appendToBody on the way.
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:
        return HttpError::Failure::TooLarge;
    default:
        return HttpError::Failure::Other;
    }
}

} // namespace

HttpReply httpGet(const QString& address, const HttpLimits& limits)
{
    if (const CURLcode initialised = initialiseCurl(); initialised != CURLE_OK)
        throw HttpError(std::string("HTTP transport unavailable: ") + curl_easy_strerror(initialised));
    // Characters that may not stand in an address as such (blanks, letters beyond ASCII) are sent
    // percent-encoded, as a browser sends them.
    const QByteArray url = QUrl(address, QUrl::TolerantMode).toEncoded();
    char message[CURL_ERROR_SIZE] = {};
    const CurlHandle handle = newCurlTransfer(url, message);
    if (!handle)
        throw HttpError(failure(address, "no transport handle"));
    CURL* curl = handle.get();

    Body body{{}, limits.maximumBody};
    CurlOptions options(curl);
    options.set(CURLOPT_WRITEFUNCTION, appendToBody);
    options.set(CURLOPT_WRITEDATA, &body);
    options.set(CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
    options.set(CURLOPT_LOW_SPEED_LIMIT, limits.minimumRate);
    options.set(CURLOPT_LOW_SPEED_TIME, long(limits.stall.count()));
    // An announced length beyond the limit fails at once; an unannounced one when the body gets there.
    options.set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maximumBody));
    // Without one of its limits the GET could hang or grow without end: it does not start.
    if (options.result() != CURLE_OK)
        throw HttpError(failure(address, std::string("option refused: ") + curl_easy_strerror(options.result())));

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        const std::string reason = message[0] ? std::string(message) : std::string(curl_easy_strerror(result));
        throw HttpError(failure(address, reason), failureOf(result));
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw HttpError(failure(address, "HTTP status " + std::to_string(status)), HttpError::Failure::Status,
                        int(status));
    const char* contentType = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    return {body.bytes, QByteArray(contentType)};
}
