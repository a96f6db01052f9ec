/*
 * Has each sign-in wait on its own thread until its ticket is decided. take() joins the order and
 * sleeps on one condition variable; startNext(), run by take() and by each Turn that ends, moves
 * tickets from m_lanes to m_outcomes, where the sleeper finds and erases its own. m_mutex guards
 * all of this, and a Turn must not outlive its queue.
 */
#include "server/access/checkqueue.h"

#include <algorithm>

namespace orv::server {

CheckQueue::Turn::~Turn()
{
    if (m_queue)
        m_queue->release(m_lane);
}

CheckQueue::CheckQueue(Limits limits, std::function<Clock::duration()> checkTime)
    : m_limits(limits)
    , m_checkTime(std::move(checkTime))
{}

std::optional<CheckQueue::Turn> CheckQueue::take(const QString& peer, Lane lane)
{
    // Set before locking, so that time spent waiting for the mutex counts too.
    const Clock::time_point deadline = Clock::now() + m_limits.longestWait;
    std::unique_lock lock(m_mutex);
    const CheckOrder::Joined joined = m_order.join(peer, lane, strangersRoom());
    if (joined.bumped) {
        m_lanes.erase(*joined.bumped);
        m_outcomes[*joined.bumped] = {Outcome::Refused, Lane::Stranger};
        m_changed.notify_all();
    }
    if (!joined.ticket)
        return std::nullopt;
    const CheckOrder::Ticket ticket = *joined.ticket;
    m_lanes.emplace(ticket, lane);
    startNext();
    const bool come =
        m_changed.wait_until(lock, deadline, [&] { return m_outcomes.contains(ticket); });
    if (!come && m_order.leave(ticket)) {
        m_lanes.erase(ticket);
        return std::nullopt;
    }
    // Either decided, or let in just as the time ran out.
    m_changed.wait(lock, [&] { return m_outcomes.contains(ticket); });
    const Decided decided = m_outcomes.at(ticket);
    m_outcomes.erase(ticket);
    if (decided.outcome == Outcome::Refused)
        return std::nullopt;
    // The temporary is destroyed while the lock is still held. Having been moved from, it has no
    // queue; otherwise its release() would lock the same mutex again.
    return Turn(*this, decided.lane);
}

void CheckQueue::release(Lane lane)
{
    const std::scoped_lock lock(m_mutex);
    --m_checking;
    m_strangersChecking -= lane == Lane::Stranger ? 1 : 0;
    startNext();
}

void CheckQueue::startNext()
{
    bool started = false;
    while (m_checking < m_limits.atOnce) {
        const bool strangers = hasRoomFor(Lane::Stranger);
        const std::optional<CheckOrder::Ticket> ticket = m_order.next(strangers);
        if (!ticket)
            break;
        const Lane lane = m_lanes.at(*ticket);
        m_lanes.erase(*ticket);
        m_outcomes[*ticket] = {Outcome::Checking, lane};
        ++m_checking;
        m_strangersChecking += lane == Lane::Stranger ? 1 : 0;
        started = true;
    }
    if (started)
        m_changed.notify_all();
}

bool CheckQueue::hasRoomFor(Lane lane) const
{
    if (m_checking >= m_limits.atOnce)
        return false;
    return lane == Lane::Acquaintance || m_strangersChecking < strangersAtOnce();
}

int CheckQueue::strangersAtOnce() const
{
    // Of 4 checks strangers may take 3; of a single one, that one.
    return std::max(1, m_limits.atOnce - 1);
}

int CheckQueue::strangersRoom() const
{
    // At 100 ms a check, a wait of 10 s and 3 at once give room for 300. The lower bound of one
    // tick prevents a division by zero. m_checkTime runs under the mutex, so it must not call this
    // queue.
    const Clock::duration each = std::max(m_checkTime(), Clock::duration(1));
    return static_cast<int>(m_limits.longestWait * strangersAtOnce() / each);
}

} // namespace orv::server
