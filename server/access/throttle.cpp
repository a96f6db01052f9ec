#include "server/access/throttle.h"

#include <algorithm>

namespace orv::server {
namespace {

constexpr qint64 firstWaitSeconds = 15;
constexpr int mostDoublings = 6;
constexpr qint64 memorySeconds = 3600;

} // namespace

QString Throttle::key(qint64 school, const QString& username)
{
    constexpr int longerThanAnyUsername = 100;
    return QString::number(school) + u'/' + username.left(longerThanAnyUsername);
}

bool Throttle::admit(const QString& account, const QByteArray& password, const QString& peer,
                     const QDateTime& now)
{
    const qint64 second = now.toSecsSinceEpoch();
    const std::scoped_lock lock(m_mutex);
    if (second >= m_nextSweep) {
        m_attempts.removeIf(
            [&](const auto& entry) { return entry.value().nextAllowed + memorySeconds < second; });
        m_nextSweep = second + firstWaitSeconds;
    }

    Attempts& attempts = m_attempts[{account, peer}];
    if (const std::size_t stored = qHash(password); attempts.password != stored)
        attempts = {.password = stored};
    if (attempts.count >= freeAttempts && second < attempts.nextAllowed)
        return false;
    if (!m_byAddress.take(peer, now))
        return false;
    attempts.nextAllowed = second;
    if (++attempts.count >= freeAttempts)
        attempts.nextAllowed += firstWaitSeconds
                                << std::min(attempts.count - freeAttempts, mostDoublings);
    return true;
}

void Throttle::forgive(const QString& account, const QString& peer)
{
    const std::scoped_lock lock(m_mutex);
    m_attempts.remove({account, peer});
    m_byAddress.giveBack(peer);
}

void Throttle::forgiveEverywhere(const QString& account)
{
    const std::scoped_lock lock(m_mutex);
    m_attempts.removeIf([&](const auto& entry) { return entry.key().first == account; });
}

} // namespace orv::server
