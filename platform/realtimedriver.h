#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace orv {

class Clock;

/// Advances a clock in real time, and sleeps while the clock has nothing to wait for.
class RealTimeDriver
{
public:
    explicit RealTimeDriver(Clock& clock);

private:
    void wake();
    void step();

    Clock& m_clock;
    QTimer m_timer;
    QElapsedTimer m_awake;
    qint64 m_advanced = 0; ///< milliseconds given to the clock since it woke
};

} // namespace orv
