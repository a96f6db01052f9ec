#include "server/access/checkorder.h"

#include <algorithm>

namespace orv::server {

CheckOrder::Joined CheckOrder::join(const QString& peer, Lane lane, int room)
{
    if (lane == Lane::Acquaintance) {
        m_acquaintances.push_back(m_nextTicket);
        return {.ticket = m_nextTicket++};
    }

    Joined joined;
    if (m_strangerCount >= room) {
        const auto most = std::ranges::max_element(m_rotation, {}, [&](const QString& address) {
            return m_strangers.value(address).size();
        });
        const std::size_t own = m_strangers.value(peer).size();
        if (room <= 0 || most == m_rotation.end() || m_strangers.value(*most).size() <= own + 1)
            return joined;
        const QString heaviest = *most;
        std::deque<Ticket>& theirs = m_strangers[heaviest];
        joined.bumped = theirs.back();
        theirs.pop_back();
        --m_strangerCount;
    }
    std::deque<Ticket>& own = m_strangers[peer];
    if (own.empty())
        m_rotation.push_back(peer);
    own.push_back(m_nextTicket);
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
    return ticket;
}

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
