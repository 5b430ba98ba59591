#pragma once
#include "platform/httpget.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

// GETs that pass over a host which has just left one unanswered: no connection made within the
// connect time-out, or a transfer that stalled. A host that hangs then costs one time-out, not one per
// download; a GET passed over fails at once with the failure that one had.
class SilentHosts {
public:
    // A silent host is passed over for as long as this object lives.
    SilentHosts() = default;
    // A silent host is passed over for that long by the program's clock, then asked again.
    explicit SilentHosts(std::chrono::seconds passOver) : m_passOver(passOver) {}

    // httpGet within the limits, unless the address's host fell silent too recently. Throws HttpError.
    HttpReply get(const QString& address, const HttpLimits& limits);

private:
    bool passedOver(const QString& host) const;

    std::optional<std::chrono::seconds> m_passOver;
    QHash<QString, QDateTime> m_silentSince; // host:port, and when its GET gave up
};
