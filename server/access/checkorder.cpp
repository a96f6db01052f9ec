/*
 * Hands out numbered tickets and picks the next from two stores: a single queue of acquaintances,
 * and a queue per address for strangers. The rotation orders the addresses by the number of their
 * last turn, which takeTurn() stamps for join() when it refuses and for next() when it serves a
 * stranger. m_strangerCount is the sum of the strangers' queues and must change with each ticket
 * that enters or leaves them. Nothing here locks, so callers must not overlap.
 */
#include "server/access/checkorder.h"

#include <algorithm>

namespace orv::server {

namespace {

/// Turns older than this many are as good as none.
constexpr quint64 rememberedTurns = quint64{1} << 16;

} // namespace

CheckOrder::Joined CheckOrder::join(const QString& peer, Lane lane, int room)
{
    if (lane == Lane::Acquaintance) {
        m_acquaintances.push_back(m_nextTicket);
        return {.ticket = m_nextTicket++};
    }

    Joined joined;
    const std::size_t own = waitingAt(peer);
    if (m_strangerCount >= room) {
        if (room <= 0 || m_rotation.empty()) {
            takeTurn(peer);
            return joined;
        }
        // The one that would be checked last: the last of the address with most waiting, and of
        // those the one latest in the rotation.
        auto last = m_rotation.cbegin();
        // With 2, 3 and 3 waiting, >= settles on the third address.
        for (auto address = m_rotation.cbegin(); address != m_rotation.cend(); ++address) {
            if (waitingAt(*address) >= waitingAt(*last))
                last = address;
        }
        // The newcomer would be checked in its address's turn after those that it has waiting.
        const std::size_t theirs = waitingAt(*last);
        // The newcomer would be number own + 1 of its address. With none waiting against 3 it is
        // sooner, as 1 < 3; with 2 against 3 the rotation decides; with 3 against 3 it is refused,
        // as 4 > 3.
        const bool sooner =
            own + 1 < theirs
            || (own + 1 == theirs
                && (own > 0 ? std::ranges::find(m_rotation, peer) < last : placeFor(peer) <= last));
        if (!sooner) {
            takeTurn(peer);
            return joined;
        }
        const QString loser = *last;
        std::deque<Ticket>& waiting = m_strangers[loser];
        joined.bumped = waiting.back();
        waiting.pop_back();
        --m_strangerCount;
        if (waiting.empty())
            forget(loser);
    }
    std::deque<Ticket>& waiting = m_strangers[peer];
    if (waiting.empty())
        m_rotation.insert(placeFor(peer), peer);
    waiting.push_back(m_nextTicket);
    ++m_strangerCount;
    joined.ticket = m_nextTicket++;
    return joined;
}

std::optional<CheckOrder::Ticket> CheckOrder::next(bool strangers)
{
    if (!m_acquaintances.empty()) {
        const Ticket ticket = m_acquaintances.front();
        m_acquaintances.pop_front();
        return ticket;
    }
    if (!strangers || m_rotation.empty())
        return std::nullopt;
    // Copied, as pop_front() destroys the element. The address's queue is then read unchecked, so
    // no address may stay in the rotation with none waiting.
    const QString peer = m_rotation.front();
    m_rotation.pop_front();
    std::deque<Ticket>& waiting = m_strangers[peer];
    const Ticket ticket = waiting.front();
    waiting.pop_front();
    --m_strangerCount;
    if (waiting.empty())
        m_strangers.remove(peer);
    else
        m_rotation.push_back(peer);
    takeTurn(peer);
    return ticket;
}

void CheckOrder::takeTurn(const QString& peer)
{
    // Old turns are dropped once in 65536 turns: at turn 131072, one of 65535 goes and one of
    // 65536 stays. Those dropped read as 0, below all that are kept, so the rotation stays sorted.
    if (++m_turns % rememberedTurns == 0) {
        m_lastTurns.removeIf(
            [&](const auto& entry) { return entry.value() + rememberedTurns < m_turns; });
    }
    m_lastTurns.insert(peer, m_turns);
    // Its turn is the latest of all, so its next comes after every other's.
    if (const auto found = std::ranges::find(m_rotation, peer); found != m_rotation.end()) {
        m_rotation.erase(found);
        m_rotation.push_back(peer);
    }
}

std::size_t CheckOrder::waitingAt(const QString& peer) const
{
    const auto found = m_strangers.constFind(peer);
    return found == m_strangers.cend() ? 0 : found->size();
}

// Turn numbers start at 1, so 0 stands for an address without one. Among last turns 0, 0 and 5, a
// newcomer with 0 goes behind its equals and before the 5.
std::deque<QString>::const_iterator CheckOrder::placeFor(const QString& peer) const
{
    return std::ranges::upper_bound(m_rotation, lastTurn(peer), {},
                                    [&](const QString& address) { return lastTurn(address); });
}

// A ticket does not tell its lane, so both stores are searched. Leaving stamps no turn.
bool CheckOrder::leave(Ticket ticket)
{
    if (const auto found = std::ranges::find(m_acquaintances, ticket);
        found != m_acquaintances.end()) {
        m_acquaintances.erase(found);
        return true;
    }
    for (auto address = m_strangers.begin(); address != m_strangers.end(); ++address) {
        std::deque<Ticket>& waiting = address.value();
        if (const auto found = std::ranges::find(waiting, ticket); found != waiting.end()) {
            waiting.erase(found);
            --m_strangerCount;
            if (waiting.empty())
                forget(address.key());
            return true;
        }
    }
    return false;
}

void CheckOrder::forget(const QString& peer)
{
    m_strangers.remove(peer);
    std::erase(m_rotation, peer);
}

} // namespace orv::server
