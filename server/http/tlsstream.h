#pragma once

#include "server/http/requesttime.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace orv::server {

/// One TLS connection as httplib reads and writes it, on a socket that never blocks. It gives up
/// on a peer that keeps it waiting: for the handshake, for a request, or for one read or write.
/// Once it is told to stop, it gives up on its handshake, a request or a wait for one, but an
/// answer is still written to its end.
class TlsStream final : public httplib::Stream
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Handshake {
        Done,
        /// The peer did not finish it in time, or the stream was told to stop.
        Unfinished,
        /// The peer broke it off, or spoke no TLS: `failure()` says how.
        Failed,
    };

    static constexpr auto longestPause = std::chrono::seconds(5);

    /// Takes the socket, and closes it at the end. It stops once `stop()` holds, and counts the
    /// bytes of each request in `received`.
    TlsStream(int socket, SSL_CTX* context, RequestTime limits, std::function<bool()> stop,
              std::atomic<qint64>& received);
    ~TlsStream() override;
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    [[nodiscard]] SSL* ssl() const { return m_ssl; }

    [[nodiscard]] Handshake handshake(Clock::time_point deadline);
    /// In OpenSSL's words.
    [[nodiscard]] const std::string& failure() const { return m_failure; }
    /// Waits for the first bytes of another request, for `idle` at most. The request then has
    /// the time that the limits give it.
    [[nodiscard]] bool awaitRequest(Clock::duration idle);
    /// Says that the connection ends, when it ended well.
    void close();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_socket; }

private:
    enum class Stoppable : bool { No, Yes };

    /// Whether the socket became ready for `events` before `until`. Marks a socket that failed,
    /// or that is told to stop while it waits, if it may be.
    bool await(short events, Clock::time_point until, Stoppable stoppable) const;
    /// Waits as OpenSSL asks after `result`; false when it failed or the time is up.
    bool retry(int result, Clock::time_point until, Stoppable stoppable) const;
    [[nodiscard]] Clock::time_point readDeadline() const;

    int m_socket;
    SSL* m_ssl;
    const RequestTime m_limits;
    const std::function<bool()> m_stop;
    std::atomic<qint64>& m_received;
    Clock::time_point m_requestBegan = Clock::now();
    std::string m_failure;
    mutable bool m_failed = false;
};

/// The numeric address of the far end of a connection, or nothing.
[[nodiscard]] std::string peerAddress(int socket);

} // namespace orv::server
