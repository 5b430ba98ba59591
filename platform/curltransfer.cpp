#include "platform/curltransfer.h"

CURLcode initialiseCurl()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initialised;
}

CurlHandle newCurlTransfer(const QByteArray& url, char (&errorText)[CURL_ERROR_SIZE])
{
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return handle;
    CurlOptions options(handle.get());
    // The transport copies the address, so it may die before the transfer.
    options.set(CURLOPT_URL, url.constData());
    options.set(CURLOPT_ERRORBUFFER, errorText);
    options.set(CURLOPT_NOSIGNAL, 1L);
    if (options.result() != CURLE_OK)
        handle.reset();
    return handle;
}
