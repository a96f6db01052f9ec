#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv::server {

/// Says which failed TLS handshakes are logged: the first from each address in a minute. A device
/// whose copy of the certificate is stale fails every try, and so shows in the log without
/// filling it.
class HandshakeLog
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto quiet = std::chrono::minutes(1);

    /// How long a client that did not trust the certificate has to try again and succeed.
    static constexpr auto retry = std::chrono::seconds(10);

    /// Whether a failure from `address` at `now` is to be logged. Called on many threads at once.
    [[nodiscard]] bool admits(const std::string& address, Clock::time_point now);

    /// A client that ends its handshake because it does not trust the certificate, as the app's
    /// page view does before the app has checked the certificate against its own copy. The view
    /// then connects again at once, and that handshake succeeds, though another that it began
    /// meanwhile may fail as the first did; so such a failure is told only if none from that
    /// address succeeds within `retry` of it, before or after.
    void untrusted(const std::string& address, Clock::time_point now);
    void succeeded(const std::string& address, Clock::time_point now);
    /// The addresses whose untrusted handshake no success has followed within `retry`, each once.
    [[nodiscard]] std::vector<std::string> unretried(Clock::time_point now);

private:
    std::mutex m_mutex;
    /// When each address was last logged, for those logged within the last minute or two.
    std::unordered_map<std::string, Clock::time_point> m_logged;
    Clock::time_point m_nextSweep;
    /// When each address first failed so, until it succeeds or is told of.
    std::unordered_map<std::string, Clock::time_point> m_untrusted;
    /// When each address last succeeded, for those that did within `retry`.
    std::unordered_map<std::string, Clock::time_point> m_succeeded;
};

} // namespace orv::server
