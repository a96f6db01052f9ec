#include "server/access/checkqueue.h"

#include <algorithm>

namespace orv::server {

CheckQueue::Turn::~Turn()
{
    if (m_queue)
        m_queue->release();
}

CheckQueue::CheckQueue(Limits limits, std::function<Clock::duration()> checkTime)
    : m_limits(limits)
    , m_checkTime(std::move(checkTime))
{}

std::optional<CheckQueue::Turn> CheckQueue::take(const QString& peer, Lane lane)
{
    const Clock::time_point deadline = Clock::now() + m_limits.longestWait;
    std::unique_lock lock(m_mutex);
    if (m_checking < m_limits.atOnce && m_order.empty()) {
        ++m_checking;
        return Turn(*this);
    }

    const CheckOrder::Joined joined = m_order.join(peer, lane, strangersRoom());
    if (joined.bumped) {
        m_outcomes[*joined.bumped] = Outcome::Refused;
        m_changed.notify_all();
    }
    if (!joined.ticket)
        return std::nullopt;
    const CheckOrder::Ticket ticket = *joined.ticket;
    const bool decided =
        m_changed.wait_until(lock, deadline, [&] { return m_outcomes.contains(ticket); });
    if (!decided && m_order.leave(ticket))
        return std::nullopt;
    // Either decided, or let in just as the time ran out.
    m_changed.wait(lock, [&] { return m_outcomes.contains(ticket); });
    const Outcome outcome = m_outcomes.at(ticket);
    m_outcomes.erase(ticket);
    if (outcome == Outcome::Refused)
        return std::nullopt;
    return Turn(*this);
}

void CheckQueue::release()
{
    const std::scoped_lock lock(m_mutex);
    --m_checking;
    startNext();
}

void CheckQueue::startNext()
{
    bool started = false;
    while (m_checking < m_limits.atOnce) {
        const std::optional<CheckOrder::Ticket> ticket = m_order.next();
        if (!ticket)
            break;
        m_outcomes[*ticket] = Outcome::Checking;
        ++m_checking;
        started = true;
    }
    if (started)
        m_changed.notify_all();
}

int CheckQueue::strangersRoom() const
{
    const Clock::duration each = std::max(m_checkTime(), Clock::duration(1));
    return static_cast<int>(m_limits.longestWait * m_limits.atOnce / each);
}

} // namespace orv::server
