#pragma once

#include "platform/timing.h"

#include <QPointF>

#include <map>

class QRandomGenerator;

namespace orv {

class Clip;
class Clock;

/// Jitters the marker beside a box, to point at a missing or wrong entry.
class Shaker
{
public:
    Shaker(Clock& clock, QRandomGenerator& random);

    /// The marker shows frame 2 while it moves, and ends where it started.
    void shake(Clip& shakeClip, Duration duration = 250ms, Duration frequency = 10ms,
               double distance = 5);

private:
    struct Shake
    {
        QPointF start;
        Duration::rep movesLeft = 0;
    };

    void moveLater(Clip& clip, Duration frequency, double distance);

    Clock& m_clock;
    QRandomGenerator& m_random;
    std::map<Clip*, Shake> m_shakes;
};

} // namespace orv
