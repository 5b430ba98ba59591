/*
 * Wraps httpGet with a table of hosts whose last GET failed with NoAnswer, keyed by host and port.
 * get consults passedOver first, and records a new silence only when httpGet throws that failure.
 */
#include "platform/silenthosts.h"

#include "platform/clock.h"

#include <QUrl>

namespace {

QString hostOf(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    return url.host() + u':' + QString::number(url.port(80));
}

} // namespace

HttpReply SilentHosts::get(const QString& address, const HttpLimits& limits)
{
    const QString host = hostOf(address);
    if (passedOver(host))
        throw HttpError("GET " + address.toStdString() + ": the host did not answer a moment ago",
                        HttpError::Failure::NoAnswer);
    try {
        return httpGet(address, limits);
    } catch (const HttpError& error) {
        // Other failures leave the entry as it was, and a later success does not clear it.
        if (error.failure() == HttpError::Failure::NoAnswer)
            m_silentSince.insert(host, currentDateTime());
        throw;
    }
}

bool SilentHosts::passedOver(const QString& host) const
{
    const auto silent = m_silentSince.constFind(host);
    if (silent == m_silentSince.cend())
        return false;
    if (!m_passOver)
        return true;
    // A clock set back since then counts as the time being over.
    const qint64 since = silent->msecsTo(currentDateTime());
    return since >= 0 && since < std::chrono::milliseconds(*m_passOver).count();
}
