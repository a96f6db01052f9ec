#pragma once

namespace orv {

class Clock;

/// Tells a tap on a list row from the end of a drag. All guarded lists share one.
class TapGuard
{
public:
    /// A pane that has moved this many units is being scrolled.
    static constexpr double scrollDistance = 3;

    explicit TapGuard(Clock& clock);

    [[nodiscard]] bool allowsTaps() const { return !m_scrollingvalue; }

    /// A pane is at this position while it is dragged.
    void scrollHandler(double position);
    /// The drag has ended. Taps count again a moment later.
    void completedscrolling();

private:
    void returnscrollingvalue();

    Clock& m_clock;
    bool m_scrollingvalue = false;
    double m_scrollingposition = 0; ///< where the drag began; 0 while there is no anchor
};

} // namespace orv
