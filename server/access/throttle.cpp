/*
 * Counts tries per account and address, in memory alone. admit() counts a try as wrong beforehand;
 * the caller then reports a right one with forgive() and an unchecked one with withdraw(). A try
 * is also charged to its address's allowance while that lasts, and fromAllowance records this so
 * that it can be given back. m_mutex guards the state, and sweep() and changedLately() expect it
 * to be held.
 */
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
    // The slash keeps 1/23 and 12/3 apart. Names alike in their first 100 characters share a key.
    return QString::number(school) + u'/' + username.left(longerThanAnyUsername);
}

bool Throttle::admit(const QString& account, const QByteArray& password, const QString& peer,
                     const QDateTime& now)
{
    const qint64 second = now.toSecsSinceEpoch();
    const std::scoped_lock lock(m_mutex);
    sweep(second);

    const std::size_t stored = qHash(password);
    const bool changed = !password.isEmpty() && changedLately(account, stored, second);
    Attempts& attempts = m_attempts[{account, peer}];
    if (attempts.password != stored)
        attempts = {.password = stored};
    if (attempts.count >= freeAttempts && second < attempts.nextAllowed)
        return false;
    if (m_byAddress.take(peer, now))
        ++attempts.fromAllowance;
    else if (!changed || attempts.count >= freeAttempts)
        return false;
    attempts.nextAllowed = second;
    // The 5th try sets a wait of 15 s, the 6th 30 s, and from the 11th on it stays at 15 << 6 =
    // 960 s.
    if (++attempts.count >= freeAttempts)
        attempts.nextAllowed += firstWaitSeconds
                                << std::min(attempts.count - freeAttempts, mostDoublings);
    return true;
}

void Throttle::forgive(const QString& account, const QString& peer)
{
    const std::scoped_lock lock(m_mutex);
    // One is given back, for the right try; wrong ones before it stay charged.
    if (m_attempts.take({account, peer}).fromAllowance > 0)
        m_byAddress.giveBack(peer);
}

void Throttle::withdraw(const QString& account, const QString& peer)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_attempts.find({account, peer});
    if (found == m_attempts.end() || found->count == 0)
        return;
    --found->count;
    if (found->fromAllowance > 0) {
        --found->fromAllowance;
        m_byAddress.giveBack(peer);
    }
}

void Throttle::forgiveEverywhere(const QString& account, const QDateTime& now)
{
    const qint64 second = now.toSecsSinceEpoch();
    const std::scoped_lock lock(m_mutex);
    m_attempts.removeIf([&](const auto& entry) { return entry.key().first == account; });
    // The password is left at 0, so changedLately() takes the next one that it sees as the new one
    // without moving the time of the change.
    m_stored.insert(account, {.changed = second, .seen = second});
}

// The first sight of an account is no change. One noted at second 1000 counts up to second 4599.
bool Throttle::changedLately(const QString& account, std::size_t password, qint64 second)
{
    Stored& stored = m_stored[account];
    if (stored.seen != 0 && stored.password != password) {
        // A change that forgiveEverywhere() has noted already is not a second one.
        if (stored.password != 0)
            stored.changed = second;
        stored.password = password;
    } else if (stored.seen == 0) {
        stored.password = password;
    }
    stored.seen = second;
    return stored.changed != 0 && second - stored.changed < memorySeconds;
}

void Throttle::sweep(qint64 second)
{
    if (second < m_nextSweep)
        return;
    // An entry goes only when its wait has been over for more than an hour, so sweeping cuts no
    // wait short.
    m_attempts.removeIf(
        [&](const auto& entry) { return entry.value().nextAllowed + memorySeconds < second; });
    m_stored.removeIf(
        [&](const auto& entry) { return entry.value().seen + memorySeconds < second; });
    m_nextSweep = second + firstWaitSeconds;
}

} // namespace orv::server
