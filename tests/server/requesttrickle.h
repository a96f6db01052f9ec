#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace orv::server {

/// Devices that each hold many connections to a loopback port, and trickle a request on every one:
/// once its TLS handshake is done, a few bytes at a time, each time in a TLS record of its own. The
/// request is a form of nearly a megabyte, and so never whole. A connection that the server cuts
/// is opened again at once. It stops when destroyed, or after `longest` in any case.
class RequestTrickle
{
public:
    struct Pace
    {
        int bytes;
        std::chrono::milliseconds every;
    };

    /// `from` holds the loopback address of each device.
    RequestTrickle(std::vector<QByteArray> from, int connectionsEach, quint16 port, Pace pace,
                   std::chrono::seconds longest);
    ~RequestTrickle();
    Q_DISABLE_COPY_MOVE(RequestTrickle)

    /// Waits until `connections` have finished their handshake, for `patience` at most.
    bool waitUntilHeld(int connections, std::chrono::milliseconds patience) const;
    /// Connections that have finished their handshake and are not yet cut.
    [[nodiscard]] int held() const { return m_held; }
    /// How many of those the server has cut.
    [[nodiscard]] int cut() const { return m_cut; }

private:
    void run(const std::vector<QByteArray>& from, int connectionsEach, quint16 port, Pace pace,
             std::chrono::steady_clock::time_point end);

    std::atomic<bool> m_stop = false;
    std::atomic<int> m_held = 0;
    std::atomic<int> m_cut = 0;
    std::thread m_thread;
};

} // namespace orv::server
