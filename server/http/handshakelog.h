#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orv::server {

/// Says which failed TLS handshakes are logged: the first from each address in a minute. A device
/// whose copy of the certificate is stale fails every try, and so shows in the log without
/// filling it.
class HandshakeLog
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto quiet = std::chrono::minutes(1);

    /// Whether a failure from `address` at `now` is to be logged. Called on many threads at once.
    [[nodiscard]] bool admits(const std::string& address, Clock::time_point now);

private:
    std::mutex m_mutex;
    /// When each address was last logged, for those logged within the last minute or two.
    std::unordered_map<std::string, Clock::time_point> m_logged;
    Clock::time_point m_nextSweep;
};

} // namespace orv::server
