/*
 * Moves clips to a target pose along easing curves, in step with a clock. start() sets a clock
 * timer for the end and stores the tween under its clip. At each tick moveAll() places the clips
 * whose delay has passed at their pose in between. The end timer then puts the clip exactly on its
 * target and calls the completion step.
 */
#include "platform/tweener.h"

#include "platform/clip.h"

#include <cmath>

namespace orv {
namespace {

QEasingCurve elastic(QEasingCurve::Type type, double period)
{
    QEasingCurve curve(type);
    curve.setAmplitude(0.8);
    curve.setPeriod(period);
    return curve;
}

QEasingCurve curveOf(Ease ease)
{
    switch (ease) {
    case Ease::InOut:
        return QEasingCurve::InOutQuad;
    case Ease::Out:
        return QEasingCurve::OutQuad;
    case Ease::In:
        return QEasingCurve::InQuad;
    case Ease::ElasticOut:
        return elastic(QEasingCurve::OutElastic, 0.9);
    case Ease::ElasticIn:
        return elastic(QEasingCurve::InElastic, 0.9);
    case Ease::ElasticInOut:
        return elastic(QEasingCurve::InOutElastic, 0.9);
    case Ease::SlowElasticInOut:
        return elastic(QEasingCurve::InOutElastic, 2);
    }
    Q_UNREACHABLE();
}

Pose between(const Pose& from, const Pose& to, double progress)
{
    Pose pose;
    for (const auto member : {&Pose::x, &Pose::y, &Pose::alpha}) {
        // Members left out of the target stay out of the result. Elastic curves can pass 1, and
        // lerp follows them beyond the target: from 0 to 100, a progress of 1.1 gives 110.
        if (to.*member)
            pose.*member = std::lerp(*(from.*member), *(to.*member), progress);
    }
    return pose;
}

} // namespace

Tweener::Tweener(Clock& clock)
    : m_clock(clock)
{
    connect(&clock, &Clock::ticked, this, &Tweener::moveAll);
}

Tweener::~Tweener()
{
    // The end timers hold a pointer to this object, so none may fire after it is gone.
    for (const auto& [clip, tween] : m_tweens)
        m_clock.cancel(tween.end);
}

void Tweener::start(Clip& clip, Pose to, Timing timing, Action done)
{
    stop(clip);
    const Clock::Timer end =
        m_clock.after(timing.delay + timing.duration, [this, &clip, to, done = std::move(done)] {
            // The entry goes first and the completion step runs last, so that step can start a new
            // tween on the same clip without having it erased or its place overwritten.
            m_tweens.erase(&clip);
            clip.place(to);
            clip.tweensToX({});
            if (done)
                done();
        });
    m_tweens.emplace(&clip, Tween{.to = to,
                                  .start = m_clock.now() + timing.delay,
                                  .duration = timing.duration,
                                  .curve = curveOf(timing.ease),
                                  .end = end});
    clip.tweensToX(to.x);
}

void Tweener::stop(Clip& clip)
{
    if (const auto tween = m_tweens.extract(&clip)) {
        m_clock.cancel(tween.mapped().end);
        clip.tweensToX({});
    }
}

void Tweener::moveAll()
{
    for (auto& [clip, tween] : m_tweens) {
        const Duration elapsed = m_clock.now() - tween.start;
        if (elapsed <= 0ms)
            continue;
        // Read at the first tick after the delay, so a move made during the delay counts as the
        // starting point.
        if (!tween.from)
            tween.from = Pose{clip->x(), clip->y(), clip->alpha()};
        // With a duration of 500 ms, 125 ms after the delay gives 0.25, which InOut turns into
        // 0.125, an eighth of the way.
        const double time = std::chrono::duration<double>(elapsed) / tween.duration;
        clip->place(between(*tween.from, tween.to, tween.curve.valueForProgress(time)));
    }
}

} // namespace orv
