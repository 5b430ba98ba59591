#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>
#include <stdexcept>

// How long a GET may wait: for the connection, and for the next byte once connected. A host that
// hangs then fails the GET instead of freezing the window for ever; a slow but moving transfer of
// a large file goes on.
struct HttpTimeouts {
    std::chrono::milliseconds connect{15000};
    std::chrono::seconds stall{30};
};

// A GET that brought no whole body: no connection, a refused or broken one, a status outside 2xx
// (redirects are not followed), a body shorter than announced, or a time-out.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A blocking HTTP GET on a connection of its own, with the transport's defaults; returns the whole
// body. Throws HttpError.
QByteArray httpGet(const QString& address, const HttpTimeouts& timeouts = {});
