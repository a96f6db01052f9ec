#pragma once

#include <QHash>
#include <QString>

#include <deque>
#include <optional>

namespace orv::server {

/// Whose password is checked next, among sign-ins that wait for one of the few checks that run at
/// once. It keeps no time and no threads, so that its choices can be followed case by case.
///
/// A sign-in from an address where the account has lately signed in, or that carries the account's
/// own live sign-in, is an acquaintance's: guessers seldom have one, so those go first, in the
/// order in which they came. The rest, strangers', take turns by address, so that an address with
/// many waiting has no more turns than one with a single sign-in, and the address whose last turn
/// is longest ago goes first: a device that seldom signs in is checked before the addresses that
/// guess all the time. A sign-in refused for want of room counts as a turn of its address.
/// Strangers may only be so many at once, as many as can be checked within the time that a sign-in
/// may wait; when there are, one more is let in only in place of the one that would be checked
/// last, and only if it would itself be checked before that one.
class CheckOrder
{
public:
    enum class Lane { Acquaintance, Stranger };
    using Ticket = quint64;

    struct Joined
    {
        std::optional<Ticket> ticket; ///< none when there is no room: refused at once
        std::optional<Ticket> bumped; ///< a stranger's that was waiting, and has lost its place
    };

    /// `room` is how many strangers may wait at once.
    [[nodiscard]] Joined join(const QString& peer, Lane lane, int room);
    /// The one to be checked now, which then waits no more. None if only strangers wait and
    /// `strangers` is false.
    [[nodiscard]] std::optional<Ticket> next(bool strangers = true);
    /// Takes one out that has waited too long. False if it is waiting no more.
    bool leave(Ticket ticket);
    [[nodiscard]] bool empty() const { return m_acquaintances.empty() && m_strangerCount == 0; }

private:
    Ticket m_nextTicket = 1;
    std::deque<Ticket> m_acquaintances;
    QHash<QString, std::deque<Ticket>> m_strangers;
    /// The addresses with strangers waiting, the one whose turn is next first: by their last turns,
    /// and those alike in the order in which they came.
    std::deque<QString> m_rotation;
    int m_strangerCount = 0;
    /// The strangers' turns so far, and the last of each address, for as long as it matters.
    quint64 m_turns = 0;
    QHash<QString, quint64> m_lastTurns;

    [[nodiscard]] quint64 lastTurn(const QString& peer) const { return m_lastTurns.value(peer); }
    [[nodiscard]] std::size_t waitingAt(const QString& peer) const;
    /// Where an address that has none waiting would join the rotation.
    [[nodiscard]] std::deque<QString>::const_iterator placeFor(const QString& peer) const;
    /// Gives the address the latest turn of all, so that its next comes after every other's.
    void takeTurn(const QString& peer);
    void forget(const QString& peer);
};

} // namespace orv::server
