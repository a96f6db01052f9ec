#pragma once

#include <QDateTime>
#include <QHash>

#include <mutex>

namespace orv::server {

/// Slows the guessing of one account's password: after a few wrong tries, each further one must
/// wait twice as long as the last. It refuses rather than sleeps, so it ties up no thread.
class Throttle
{
public:
    static constexpr int freeAttempts = 5;

    /// Names an account, whether or not it exists.
    [[nodiscard]] static QString key(qint64 school, const QString& username);

    /// Counts the attempt as wrong until `forgive` says otherwise, so that guesses sent side by
    /// side gain nothing. False while the account has to wait.
    [[nodiscard]] bool admit(const QString& account, const QDateTime& now);
    void forgive(const QString& account);

private:
    struct Attempts
    {
        int count = 0;
        qint64 nextAllowed = 0;
    };

    std::mutex m_mutex;
    QHash<QString, Attempts> m_attempts;
    qint64 m_nextSweep = 0;
};

} // namespace orv::server
