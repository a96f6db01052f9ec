#pragma once

#include "server/mail/allowance.h"

#include <QDateTime>
#include <QHash>

#include <mutex>

namespace orv::server {

/// Slows the guessing of passwords from one client address: after a few wrong tries there at one
/// account, each further one must wait twice as long as the last, and wrong tries at any accounts
/// together may come no faster than a class mistypes. Other addresses are not held back, so a
/// guesser cannot shut the account's owner out. It refuses rather than sleeps, so it ties up no
/// thread.
///
/// Once an account's password has been replaced, every address starts afresh at that account: even
/// one that has used up its tries at all accounts together may make its few free tries there
/// within the hour after the change, so that the owner's own device is let in with the new one.
class Throttle
{
public:
    static constexpr int freeAttempts = 5;
    /// Of all accounts together, from one address.
    static constexpr Pace wrongPasswordPace{std::chrono::minutes(1), 20};

    /// Names an account, whether or not it exists.
    [[nodiscard]] static QString key(qint64 school, const QString& username);

    /// Counts the attempt as wrong until `forgive` says otherwise, so that guesses sent side by
    /// side gain nothing. False while the account has to wait at this address, or the address has
    /// gone past its pace. `password` is what is stored for the account, or empty: once it has
    /// changed, the account's waits start afresh, whoever changed it.
    [[nodiscard]] bool admit(const QString& account, const QByteArray& password,
                             const QString& peer, const QDateTime& now);
    /// The attempt was right.
    void forgive(const QString& account, const QString& peer);
    /// The attempt was admitted but never checked, and so counts for nothing.
    void withdraw(const QString& account, const QString& peer);
    /// Once the password has been changed for the account, every address may start afresh.
    void forgiveEverywhere(const QString& account, const QDateTime& now);

private:
    struct Attempts
    {
        int count = 0;
        qint64 nextAllowed = 0;
        std::size_t password = 0; ///< a digest of the stored password that they were made against
        int fromAllowance = 0;    ///< of those not forgiven, how many the address's pace counted
    };
    /// The stored password of an account that has been tried lately, and when it last changed.
    struct Stored
    {
        std::size_t password = 0; ///< none after a change whose new password has not been seen
        qint64 changed = 0;
        qint64 seen = 0;
    };
    using Key = std::pair<QString, QString>;

    /// Whether the account's password has changed within the hour.
    bool changedLately(const QString& account, std::size_t password, qint64 second);
    void sweep(qint64 second);

    std::mutex m_mutex;
    QHash<Key, Attempts> m_attempts;
    QHash<QString, Stored> m_stored;
    qint64 m_nextSweep = 0;
    Allowance m_byAddress{wrongPasswordPace};
};

} // namespace orv::server
