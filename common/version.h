#pragma once

namespace orv {

inline constexpr char appName[] = "BrindleOrv";

/// Sent with every sign-in, and compared as a decimal number with the server's newest version.
inline constexpr char version[] = ORV_VERSION;

} // namespace orv
