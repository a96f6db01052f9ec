/*
 * Feeds elapsed real time to a clock from a timer, which stops once the clock is idle and starts
 * again when the clock signals that it has woken.
 */
#include "platform/realtimedriver.h"

#include "platform/clock.h"

namespace orv {

RealTimeDriver::RealTimeDriver(Clock& clock)
    : m_clock(clock)
{
    // Twice a frame, so that every frame finds fresh positions.
    m_timer.setInterval(8ms);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { step(); });
    QObject::connect(&clock, &Clock::woken, &m_timer, [this] { wake(); });
    wake();
}

void RealTimeDriver::wake()
{
    if (m_timer.isActive())
        return;
    m_advanced = 0;
    m_awake.start();
    m_timer.start();
}

void RealTimeDriver::step()
{
    const qint64 elapsed = m_awake.elapsed();
    // Only the time not yet passed on is given: readings of 8 and then 17 ms advance the clock by
    // 8 and 9, so late ticks lose nothing.
    m_clock.advance(Duration(elapsed - std::exchange(m_advanced, elapsed)));
    if (m_clock.isIdle())
        m_timer.stop();
}

} // namespace orv
