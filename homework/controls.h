#pragma once

#include "platform/clip.h"
#include "shell/places.h"

namespace orv {

/// Slides a screen sideways into view, and lets it take taps.
inline void slideIn(Clip& screen)
{
    screen.setTakesTaps(true).slideToX(0);
}

/// A screen on its way out takes no taps, since they would start a second change of screen.
inline void slideAway(Clip& screen, double x, Action done = {})
{
    screen.setTakesTaps(false).slideToX(x, {}, std::move(done));
}

/// Lights and wires a button, or dims and unwires it.
inline void setUsable(Clip& button, bool usable, Action onTap)
{
    if (usable)
        button.setAlpha(1).wire(std::move(onTap));
    else
        button.setAlpha(dimmed).unwire();
}

} // namespace orv
