/*
 * Keeps a set of the addresses being checked: a Turn waits until its address is absent, adds it,
 * and removes it at its end.
 */
#include "server/access/checkturns.h"

namespace orv::server {

CheckTurns::Turn::Turn(CheckTurns& turns, QString peer)
    : m_turns(turns)
    , m_peer(std::move(peer))
{
    std::unique_lock lock(m_turns.m_mutex);
    m_turns.m_ended.wait(lock, [&] { return !m_turns.m_checking.contains(m_peer); });
    m_turns.m_checking.insert(m_peer);
}

CheckTurns::Turn::~Turn()
{
    {
        const std::scoped_lock lock(m_turns.m_mutex);
        m_turns.m_checking.remove(m_peer);
    }
    // Waiters for different addresses share the condition, so notify_one() could wake only one
    // whose address is still busy.
    m_turns.m_ended.notify_all();
}

} // namespace orv::server
