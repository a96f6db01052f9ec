#include "platform/clock.h"

namespace orv {

Clock::Clock(QDate startDate)
    : m_startDate(startDate)
{}

Clock::Timer Clock::after(Duration delay, Action action)
{
    const bool wasIdle = isIdle();
    const Timer timer{(m_now + delay).count(), ++m_serial};
    m_pending.emplace(timer, std::move(action));
    if (wasIdle)
        emit woken();
    return timer;
}

void Clock::cancel(Timer timer)
{
    m_pending.erase(timer);
}

void Clock::advance(Duration step)
{
    // Stopping at each action's own time makes the outcome the same for any size of step.
    const Duration end = m_now + step;
    while (!isIdle() && m_pending.begin()->first.due <= end.count()) {
        const auto next = m_pending.extract(m_pending.begin());
        moveTo(Duration(next.key().due));
        next.mapped()();
    }
    moveTo(end);
}

void Clock::moveTo(Duration time)
{
    if (time > m_now) {
        m_now = time;
        emit ticked();
    }
}

} // namespace orv
