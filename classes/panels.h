#pragma once

#include "platform/clip.h"

namespace orv {

/// False while a panel slides in or out sideways. A tap that lands on it then would set a second
/// pair of slides going against the first.
[[nodiscard]] inline bool standsInView(Clip& panel)
{
    return panel.x() == 0 && panel.destination().x.value_or(0) == 0;
}

} // namespace orv
