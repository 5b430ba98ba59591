#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>
#include <stdexcept>

// What a GET may take. It fails when the connection is not made within `connect`; when, once
// connected, the transfer stays below `minimumRate` bytes a second for `stall` (a host that hangs, or
// only trickles, would freeze the window for as long as it pleased); and when the body grows past
// `maximumBody` bytes (a body without end would grow the process until the system ends it). A slow
// but moving transfer of a large file goes on.
struct HttpLimits {
    std::chrono::milliseconds connect{15000};
    std::chrono::seconds stall{30};
    long minimumRate = 1024;
    // Over ten times a price list of a million lines.
    qint64 maximumBody = qint64(1) << 30;
};

// A GET that brought no whole body: no connection, a refused or broken one, a status outside 2xx
// (redirects are not followed), a body shorter than announced or beyond its limit, or a time-out;
// or a body that is not what was asked for.
class HttpError : public std::runtime_error {
public:
    // What kept the body away, as far as a user can be told.
    enum class Failure {
        HostNotFound, // the host name did not resolve
        Refused,      // the host refused the connection
        NoAnswer,     // a time-out: no connection made, or a connection that stalled
        Status,       // an answer outside 2xx: status() says which
        Broken,       // the connection broke, or the body came short
        TooLarge,     // the body went past its limit
        WebPage,      // a web page came where a file was expected
        Other,        // the transport itself failed
    };

    explicit HttpError(const std::string& what, Failure failure = Failure::Other, int status = 0)
        : std::runtime_error(what), m_failure(failure), m_status(status)
    {
    }
    Failure failure() const { return m_failure; }
    // The HTTP status of a Status failure, else 0.
    int status() const { return m_status; }

private:
    Failure m_failure;
    int m_status;
};

// The answer to a GET: the whole body and its announced media type as sent ("text/html;
// charset=utf-8"), empty when none was announced.
struct HttpReply {
    QByteArray body;
    QByteArray contentType;
};

// A blocking HTTP GET on a connection of its own within the limits; throws HttpError. A limit the
// transport does not take fails the GET before it connects, as a failure of the transport.
HttpReply httpGet(const QString& address, const HttpLimits& limits = {});
