#pragma once

#include "platform/clip.h"
#include "shell/places.h"

namespace orv {

/// Lights and wires a button, or dims and unwires it.
inline void setUsable(Clip& button, bool usable, Action onTap)
{
    if (usable)
        button.setAlpha(1).wire(std::move(onTap));
    else
        button.setAlpha(dimmed).unwire();
}

} // namespace orv
