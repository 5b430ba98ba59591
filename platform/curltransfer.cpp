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
    // The transport copies the address, so it may die before the transfer.
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(handle.get(), CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    return handle;
}
