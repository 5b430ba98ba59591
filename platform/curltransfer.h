#pragma once
#include <QByteArray>

#include <curl/curl.h>

#include <memory>

// What every transfer on libcurl shares, for the HTTP GET and the SMTP client.

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

// The transport is set up once per process, before its first handle: CURLE_OK, or why it could not be.
CURLcode initialiseCurl();

// A handle for one transfer to url that writes its error text to errorText and uses no signals, which
// would reach the whole program; null when the transport has no handle to give.
CurlHandle newCurlTransfer(const QByteArray& url, char (&errorText)[CURL_ERROR_SIZE]);
