#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>

namespace orv::server {

/// How long a request may take to come whole, counted from its first byte. It has `grace`, and as
/// much longer as the bytes that have come would take at `leastRate`, up to `longest`: a device on
/// a slow network keeps its place for as long as its request keeps coming, and one that trickles
/// soon loses it.
struct RequestTime
{
    std::chrono::milliseconds grace;
    qint64 leastRate; ///< in bytes a second
    std::chrono::milliseconds longest;

    /// How long after its first byte a request may still be coming, once `received` bytes of it
    /// have come.
    [[nodiscard]] constexpr std::chrono::milliseconds allowed(qint64 received) const
    {
        constexpr qint64 millisecondsPerSecond = 1000;
        return std::min(
            longest,
            grace + std::chrono::milliseconds(received * millisecondsPerSecond / leastRate));
    }
};

} // namespace orv::server
