#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace orv::server {

/// Lets each client address be served on only so many connections at once. One more waits, on no
/// thread, until one of that address's connections ends, and is cut if it waits too long. Cutting
/// it at once would not do: a client that reconnects at once would keep the queue of connections
/// not yet accepted full, and every other device's would wait in it, or be dropped.
class Doorkeeper
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        int servedPerAddress;
        std::size_t waiting; ///< in all
        Clock::duration longestWait;
    };

    explicit Doorkeeper(Limits limits);
    /// Closes the connections that still wait.
    ~Doorkeeper();
    Doorkeeper(const Doorkeeper&) = delete;
    Doorkeeper& operator=(const Doorkeeper&) = delete;

    /// True when `socket` may be served now. Otherwise it waits, and this closes it in the end.
    [[nodiscard]] bool enter(int socket, const std::string& address);
    /// Ends the service of one connection from `address`. Returns a waiting connection of the same
    /// address that is to be served in its place, or -1.
    [[nodiscard]] int leave(const std::string& address);

private:
    struct Waiting
    {
        int socket;
        Clock::time_point since;
    };
    struct Address
    {
        int served = 0;
        std::deque<Waiting> waiting;
    };

    void cutLongWaits();

    const Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::map<std::string, Address, std::less<>> m_addresses;
    std::size_t m_waiting = 0;
    std::thread m_sweeper;
};

} // namespace orv::server
