#pragma once

#include <QDateTime>
#include <QHash>

#include <mutex>

namespace orv::server {

/// Which accounts have signed in lately from which client addresses: a sign-in from one of those
/// is most likely its owner's, and is checked before strangers'. Kept in memory for a week, as
/// long as an unused sign-in lasts, so a restart forgets them, and the first sign-in of each after
/// it is a stranger's.
class Acquaintances
{
public:
    void meet(const QString& account, const QString& peer, const QDateTime& now);
    [[nodiscard]] bool know(const QString& account, const QString& peer,
                            const QDateTime& now) const;

private:
    using Key = std::pair<QString, QString>;

    mutable std::mutex m_mutex;
    QHash<Key, qint64> m_lastMet;
    qint64 m_nextSweep = 0;
};

} // namespace orv::server
