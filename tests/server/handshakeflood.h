#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>

namespace orv::server {

/// One misbehaving device: it holds many connections to a loopback port from one loopback
/// address, each of which has sent the first byte of a TLS handshake and nothing more, and opens
/// another as soon as one is cut. It stops when destroyed, or after `longest` in any case.
class HandshakeFlood
{
public:
    HandshakeFlood(const QByteArray& from, quint16 port, int connections,
                   std::chrono::seconds longest);
    ~HandshakeFlood();
    Q_DISABLE_COPY_MOVE(HandshakeFlood)

    /// Waits until every connection is open and has sent its byte, for `patience` at most.
    bool waitUntilHeld(std::chrono::milliseconds patience) const;
    [[nodiscard]] int held() const { return m_held; }
    /// How many the server has cut.
    [[nodiscard]] int cut() const { return m_cut; }

private:
    void run(const QByteArray& from, quint16 port, int connections,
             std::chrono::steady_clock::time_point end);

    std::atomic<bool> m_stop = false;
    std::atomic<int> m_held = 0;
    std::atomic<int> m_cut = 0;
    int m_connections;
    std::thread m_thread;
};

} // namespace orv::server
