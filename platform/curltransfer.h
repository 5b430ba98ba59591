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

// Sets a transfer's options in turn and keeps the first refusal. An option the transport does not take
// (one it was built without, a text over its length limit) is otherwise left out without a word, and the
// transfer runs without it: without the password, the certificate check, the time-outs.
class CurlOptions {
public:
    explicit CurlOptions(CURL* handle) : m_handle(handle) {}

    template <typename Value> void set(CURLoption option, Value value)
    {
        if (m_result == CURLE_OK)
            m_result = curl_easy_setopt(m_handle, option, value);
    }
    // CURLE_OK when every option was taken.
    CURLcode result() const { return m_result; }

private:
    CURL* m_handle;
    CURLcode m_result = CURLE_OK;
};

// A handle for one transfer to url that writes its error text to errorText and uses no signals, which
// would reach the whole program; null when the transport has no handle to give or refuses one of these.
CurlHandle newCurlTransfer(const QByteArray& url, char (&errorText)[CURL_ERROR_SIZE]);
