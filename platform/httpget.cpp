#include "platform/httpget.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

size_t appendToBody(char* data, size_t size, size_t count, void* body)
{
    static_cast<QByteArray*>(body)->append(data, qsizetype(size * count));
    return size * count;
}

// The transport is set up once per process, before its first handle.
void initialiseTransport()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw HttpError(std::string("HTTP transport unavailable: ") + curl_easy_strerror(initialised));
}

[[noreturn]] void fail(const QString& address, const std::string& reason)
{
    throw HttpError("GET " + address.toStdString() + ": " + reason);
}

} // namespace

QByteArray httpGet(const QString& address, const HttpTimeouts& timeouts)
{
    initialiseTransport();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        fail(address, "no transport handle");
    CURL* curl = handle.get();

    // Characters that may not stand in an address as such (blanks, letters beyond ASCII) are sent
    // percent-encoded, as a browser sends them.
    const QByteArray url = QUrl(address, QUrl::TolerantMode).toEncoded();
    QByteArray body;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts.connect.count()));
    // Less than one byte a second for the whole stall time: the host has stopped answering.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(timeouts.stall.count()));

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        fail(address, message[0] ? std::string(message) : std::string(curl_easy_strerror(result)));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        fail(address, "HTTP status " + std::to_string(status));
    return body;
}
