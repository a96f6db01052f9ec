/*
 * Runs one TLS connection over a non-blocking socket by turning OpenSSL's requests to read or
 * write into polls with a deadline. The handshake comes first, and then `awaitRequest` before the
 * reads of a request, since it resets the byte count and start time behind `readDeadline`. Reads
 * and writes go through `retry` to `await`, which watches both the deadline and the order to stop.
 * `m_failed` is shared by them all and is not cleared once set, so a stream that failed stays
 * failed.
 */
#include "server/http/tlsstream.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>

#include <climits>

namespace orv::server {
namespace {

using Address = std::pair<std::string, int>;

Address numericAddress(const sockaddr_storage& address, socklen_t length)
{
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(),
                    service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return {};
    return {host.data(), std::atoi(service.data())};
}

// `name` is `getpeername` or `getsockname`, which take the same arguments. A failure gives an
// empty address and port 0.
template <typename Name>
Address addressOf(int socket, Name name)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    return numericAddress(address, length);
}

/// Waits for a peer are cut into steps this long, so that a connection that is to stop, for the
/// server or for another device, need not wait for a slow or idle peer.
constexpr auto step = std::chrono::milliseconds(50);

int clamp(size_t size)
{
    // OpenSSL takes lengths as `int`, so a larger size is cut, and the count returned tells the
    // caller how much was moved.
    return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

} // namespace

std::string peerAddress(int socket)
{
    return addressOf(socket, getpeername).first;
}

TlsStream::TlsStream(int socket, SSL_CTX* context, RequestTime limits, std::function<bool()> stop,
                     std::atomic<qint64>& received)
    : m_socket(socket)
    , m_ssl(SSL_new(context))
    , m_limits(limits)
    , m_stop(std::move(stop))
    , m_received(received)
{
    fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    // A failure here is remembered, not thrown: the handshake then returns `Unfinished` without
    // touching OpenSSL.
    if (m_ssl == nullptr || SSL_set_fd(m_ssl, m_socket) != 1)
        m_failed = true;
}

TlsStream::~TlsStream()
{
    // `SSL_set_fd` leaves the descriptor with its caller, so freeing the session does not close it
    // and the close below is still needed.
    SSL_free(m_ssl);
    shutdown(m_socket, SHUT_RDWR);
    ::close(m_socket);
}

TlsStream::Handshake TlsStream::handshake(Clock::time_point deadline)
{
    while (!m_failed && Clock::now() < deadline) {
        // OpenSSL reads its queue of errors to say how a call failed, and this thread's may hold
        // another connection's.
        ERR_clear_error();
        const int result = SSL_accept(m_ssl);
        if (result == 1)
            return Handshake::Done;
        const int wanted = SSL_get_error(m_ssl, result);
        if (wanted != SSL_ERROR_WANT_READ && wanted != SSL_ERROR_WANT_WRITE) {
            // The queue is empty when the peer just drops the connection, and then there is no
            // reason to look up.
            const char* reason = ERR_reason_error_string(ERR_peek_error());
            m_failure = reason != nullptr ? reason : "the connection broke off";
            m_failed = true;
            return Handshake::Failed;
        }
        // The result can be ignored, because the loop's condition notices both a failure and the
        // deadline.
        await(wanted == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline, Stoppable::Yes);
    }
    m_failed = true;
    return Handshake::Unfinished;
}

bool TlsStream::awaitRequest(Clock::duration idle)
{
    m_received = 0;
    // OpenSSL may already hold decrypted bytes of the next request. The socket would then show
    // nothing new, and a poll alone could wait in vain.
    const bool begun =
        !m_failed && !m_stop()
        && (SSL_pending(m_ssl) > 0 || await(POLLIN, Clock::now() + idle, Stoppable::Yes));
    m_requestBegan = Clock::now();
    return begun;
}

void TlsStream::close()
{
    // OpenSSL forbids a shutdown after a fatal error. One call sends the closing alert without
    // waiting for the peer's.
    if (!m_failed)
        SSL_shutdown(m_ssl);
}

bool TlsStream::is_readable() const
{
    return !m_failed && (SSL_pending(m_ssl) > 0 || await(POLLIN, readDeadline(), Stoppable::Yes));
}

bool TlsStream::is_writable() const
{
    // Not stoppable, so that an answer under way can still be finished.
    return !m_failed && await(POLLOUT, Clock::now() + longestPause, Stoppable::No);
}

ssize_t TlsStream::read(char* data, size_t size)
{
    while (!m_failed) {
        ERR_clear_error();
        const int result = SSL_read(m_ssl, data, clamp(size));
        if (result > 0) {
            m_received += result;
            return result;
        }
        // The peer closed the TLS session properly, which is an end of data and not a failure.
        if (SSL_get_error(m_ssl, result) == SSL_ERROR_ZERO_RETURN)
            return 0;
        if (!retry(result, readDeadline(), Stoppable::Yes))
            m_failed = true;
    }
    return -1;
}

ssize_t TlsStream::write(const char* data, size_t size)
{
    while (!m_failed) {
        ERR_clear_error();
        // After a wait the same pointer and length are passed again, as OpenSSL requires of a
        // repeated write.
        const int result = SSL_write(m_ssl, data, clamp(size));
        if (result > 0)
            return result;
        if (!retry(result, Clock::now() + longestPause, Stoppable::No))
            m_failed = true;
    }
    return -1;
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    std::tie(ip, port) = addressOf(m_socket, getpeername);
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    std::tie(ip, port) = addressOf(m_socket, getsockname);
}

bool TlsStream::await(short events, Clock::time_point until, Stoppable stoppable) const
{
    while (!m_failed) {
        if (stoppable == Stoppable::Yes && m_stop()) {
            m_failed = true;
            break;
        }
        const Clock::time_point now = Clock::now();
        if (now >= until)
            break;
        // Rounded up, since a remainder below a millisecond would become a wait of 0 and make the
        // loop spin. With 120 ms left, the waits are 50, 50 and 20 ms.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(until, now + step) - now);
        pollfd watched{.fd = m_socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0)
            break;
        if (ready > 0) {
            // A hang-up is not counted as a failure here, since there may still be data to read
            // before the end.
            if ((watched.revents & (POLLERR | POLLNVAL)) != 0)
                m_failed = true;
            return !m_failed;
        }
    }
    // Running out of time does not mark the stream: `read` and `write` do that themselves, while
    // `is_readable` just says no.
    return false;
}

bool TlsStream::retry(int result, Clock::time_point until, Stoppable stoppable) const
{
    switch (SSL_get_error(m_ssl, result)) {
    case SSL_ERROR_WANT_READ:
        return await(POLLIN, until, stoppable);
    case SSL_ERROR_WANT_WRITE:
        return await(POLLOUT, until, stoppable);
    default:
        return false;
    }
}

TlsStream::Clock::time_point TlsStream::readDeadline() const
{
    // The earlier of two limits, one on silence and one on the whole request. With a grace of 10
    // s, a rate of 1000 bytes a second and 5000 bytes received, the request has 15 s, so a read
    // begun at 12 s may wait 3 s and not 5.
    return std::min(Clock::now() + longestPause, m_requestBegan + m_limits.allowed(m_received));
}

} // namespace orv::server
