#pragma once

#include "platform/clock.h"

#include <QEasingCurve>

#include <map>

namespace orv {

class Clip;

/// Runs the tweens of all clips. A clip has at most one: starting another cancels it, together
/// with its completion step. A panel is marked as sliding while its tween moves it sideways.
class Tweener : public QObject
{
public:
    explicit Tweener(Clock& clock);
    ~Tweener() override;

    void start(Clip& clip, Pose to, Timing timing, Action done);
    void stop(Clip& clip);

private:
    struct Tween
    {
        std::optional<Pose> from; ///< taken when the delay has passed
        Pose to;
        Duration start;
        Duration duration;
        QEasingCurve curve;
        Clock::Timer end;
    };

    void moveAll();

    Clock& m_clock;
    std::map<Clip*, Tween> m_tweens;
};

} // namespace orv
