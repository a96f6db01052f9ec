#pragma once

#include <QSet>
#include <QString>

#include <condition_variable>
#include <mutex>

namespace orv::server {

/// Lets each client address have one password checked at a time. The server checks only a few at
/// once, so without this one address's guesses would fill that queue: everyone else's sign-ins
/// would wait behind them, and a guess at a real account would take longer than one at nobody.
class CheckTurns
{
public:
    /// Held while the address's password is checked.
    class Turn
    {
    public:
        Turn(CheckTurns& turns, QString peer);
        ~Turn();
        Q_DISABLE_COPY_MOVE(Turn)

    private:
        CheckTurns& m_turns;
        QString m_peer;
    };

    /// Waits, on the request's own thread, until the address's last check has ended.
    [[nodiscard]] Turn take(const QString& peer) { return {*this, peer}; }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    QSet<QString> m_checking;
};

} // namespace orv::server
