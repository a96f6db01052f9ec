#pragma once

/// Where panels stand on the stage, which is 480 by 800 units.
namespace orv::place {

// Values of y in view
inline constexpr double stepLabels = 112;
inline constexpr double underMenu = 117;
inline constexpr double activity = 117.9;
inline constexpr double picker = 147;
inline constexpr double signInCard = 150;
inline constexpr double underStepLabels = 166;
inline constexpr double underBar = 177; ///< under the class-list menu or a gap-analysis bar
inline constexpr double webBar = 750;

// Values of y out of view
inline constexpr double stepLabelsParked = 61;
inline constexpr double below = 1000;
inline constexpr double parked = 2000;

// Values of x out of view
inline constexpr double left = -800;
inline constexpr double farLeft = -1000;
inline constexpr double right = 800;
inline constexpr double farRight = 1000;

} // namespace orv::place

namespace orv {

/// The opacity of a control that cannot be used, and of a step that is not the current one.
inline constexpr double dimmed = 0.5;

/// The frames of a Tick.
namespace tickframe {
inline constexpr int blank = 1;
inline constexpr int tick = 2;
inline constexpr int cross = 3;
} // namespace tickframe

} // namespace orv
