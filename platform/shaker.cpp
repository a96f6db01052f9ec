/*
 * Jitters a clip around its start place by a chain of clock timers, each of which makes one move
 * and sets the next, until the last puts the clip back.
 */
#include "platform/shaker.h"

#include "platform/clip.h"
#include "platform/clock.h"

#include <QRandomGenerator>

namespace orv {

Shaker::Shaker(Clock& clock, QRandomGenerator& random)
    : m_clock(clock)
    , m_random(random)
{}

void Shaker::shake(Clip& shakeClip, Duration duration, Duration frequency, double distance)
{
    // A marker that is shaken again while it moves keeps its first start place, or it would creep.
    const auto [shake, isNew] =
        m_shakes.try_emplace(&shakeClip, Shake{.start = {shakeClip.x(), shakeClip.y()}});
    // By default 250 ms / 10 ms gives 25: 24 random moves, then the step that restores the clip. A
    // repeated call only resets this count, and the running chain keeps its own frequency and
    // distance.
    shake->second.movesLeft = duration / frequency;
    if (isNew)
        moveLater(shakeClip.setFrame(2), frequency, distance);
}

void Shaker::moveLater(Clip& clip, Duration frequency, double distance)
{
    m_clock.after(frequency, [this, &clip, frequency, distance] {
        Shake& shake = m_shakes.at(&clip);
        if (--shake.movesLeft <= 0) {
            clip.place({shake.start.x(), shake.start.y()}).setFrame(1);
            m_shakes.erase(&clip);
            return;
        }
        // The random number is at least 0 and below 1, so a distance of 5 gives offsets from -2.5
        // to just under 2.5.
        const auto offset = [&] { return (m_random.generateDouble() - 0.5) * distance; };
        clip.place({shake.start.x() + offset(), shake.start.y() + offset()});
        moveLater(clip, frequency, distance);
    });
}

} // namespace orv
