/*
 * Lets report makers in through a bounded first-come queue, whose counts are guarded by one mutex.
 * `take` counts a turn, the turn's destructor gives it back through `release`, and the pool has as
 * many threads as there are turns.
 */
#include "server/reports/reportturns.h"

#include <algorithm>

#include <malloc.h>

namespace orv::server {

ReportTurns::Turn::~Turn()
{
    if (m_turns)
        m_turns->release();
}

ReportTurns::ReportTurns(Limits limits)
    : m_limits(limits)
{
    m_makers.setMaxThreadCount(limits.atOnce);
    // Idle threads never expire, so the font caches they hold are used again.
    m_makers.setExpiryTimeout(-1);
}

ReportTurns::~ReportTurns()
{
    m_makers.waitForDone();
}

std::optional<ReportTurns::Turn> ReportTurns::take()
{
    std::unique_lock lock(m_mutex);
    // A newcomer may not overtake those who wait, even when a turn is free.
    if (m_waiting.empty() && m_working < m_limits.atOnce) {
        ++m_working;
        return Turn(*this);
    }
    if (std::cmp_greater_equal(m_waiting.size(), m_limits.waiting))
        return std::nullopt;
    const quint64 place = m_asked++;
    m_waiting.push_back(place);
    const bool come = m_freed.wait_for(lock, m_limits.longestWait, [&] {
        return m_waiting.front() == place && m_working < m_limits.atOnce;
    });
    std::erase(m_waiting, place);
    // The next may be let in now, in its place.
    m_freed.notify_all();
    if (!come)
        return std::nullopt;
    ++m_working;
    return Turn(*this);
}

void ReportTurns::release()
{
    bool last = false;
    {
        const std::scoped_lock lock(m_mutex);
        last = --m_working == 0 && m_waiting.empty();
    }
    m_freed.notify_all();
    // The lock is let go by now, so trimming holds up nobody.
    if (last)
        malloc_trim(0);
}

} // namespace orv::server
