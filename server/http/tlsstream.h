#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>

namespace orv::server {

/// One TLS connection as httplib reads and writes it, on a socket that never blocks. It gives up
/// on a peer that keeps it waiting: for the handshake, for the whole of a request, or for one
/// read or write.
class TlsStream final : public httplib::Stream
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto longestPause = std::chrono::seconds(5);

    /// Takes the socket, and closes it at the end.
    TlsStream(int socket, SSL_CTX* context);
    ~TlsStream() override;
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    [[nodiscard]] SSL* ssl() const { return m_ssl; }

    /// False when the peer did not finish it by `deadline`, or failed it, or `stop()` holds.
    [[nodiscard]] bool handshake(Clock::time_point deadline, const std::function<bool()>& stop);
    /// Waits for the first bytes of another request, for `idle` at most, or until `stop()` holds.
    [[nodiscard]] bool awaitRequest(Clock::duration idle, const std::function<bool()>& stop);
    /// Reads that would go on past `deadline` fail.
    void setReadDeadline(Clock::time_point deadline) { m_readDeadline = deadline; }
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
    /// Whether the socket became ready for `events` before `until`. Marks a socket that failed.
    bool await(short events, Clock::time_point until) const;
    /// Waits as OpenSSL asks after `result`; false when it failed or the time is up.
    bool retry(int result, Clock::time_point until) const;

    int m_socket;
    SSL* m_ssl;
    Clock::time_point m_readDeadline = Clock::time_point::max();
    mutable bool m_failed = false;
};

/// The numeric address of the far end of a connection, or nothing.
[[nodiscard]] std::string peerAddress(int socket);

} // namespace orv::server
