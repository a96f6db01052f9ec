/*
 * Decides whether taps count by comparing a drag's positions with its anchor.
 */
#include "platform/tapguard.h"

#include "platform/clock.h"

#include <cmath>

namespace orv {

TapGuard::TapGuard(Clock& clock)
    : m_clock(clock)
{}

void TapGuard::scrollHandler(double position)
{
    if (!m_scrollingvalue && m_scrollingposition == 0)
        m_scrollingposition = position;
    // From an anchor of 100, 102 still allows taps and 103 refuses them; going back to 101 allows
    // them again.
    m_scrollingvalue = std::abs(position - m_scrollingposition) >= scrollDistance;
}

void TapGuard::completedscrolling()
{
    m_clock.after(50ms, [this] { returnscrollingvalue(); });
}

void TapGuard::returnscrollingvalue()
{
    m_scrollingvalue = false;
    m_scrollingposition = 0;
}

} // namespace orv
