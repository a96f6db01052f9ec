#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace orv {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Action = std::function<void()>;

/// The first three are quadratic.
enum class Ease { InOut, Out, In, ElasticOut, ElasticIn, ElasticInOut, SlowElasticInOut };

/// How a tween runs. The defaults are those of nearly every slide and fade.
struct Timing
{
    Duration duration = 500ms;
    Ease ease = Ease::InOut;
    Duration delay = 0ms;
};

/// Where a clip is, or is going. What is left out is left alone.
struct Pose
{
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
};

} // namespace orv
