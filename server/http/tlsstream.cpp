#include "server/http/tlsstream.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

template <typename Name>
Address addressOf(int socket, Name name)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    return numericAddress(address, length);
}

/// Waits for a peer are cut into steps this long, so that a server that stops need not wait for
/// every slow or idle connection.
constexpr auto step = std::chrono::milliseconds(50);

int clamp(size_t size)
{
    return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

} // namespace

std::string peerAddress(int socket)
{
    return addressOf(socket, getpeername).first;
}

TlsStream::TlsStream(int socket, SSL_CTX* context)
    : m_socket(socket)
    , m_ssl(SSL_new(context))
{
    fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    if (m_ssl == nullptr || SSL_set_fd(m_ssl, m_socket) != 1)
        m_failed = true;
}

TlsStream::~TlsStream()
{
    SSL_free(m_ssl);
    shutdown(m_socket, SHUT_RDWR);
    ::close(m_socket);
}

bool TlsStream::handshake(Clock::time_point deadline, const std::function<bool()>& stop)
{
    while (!m_failed && !stop() && Clock::now() < deadline) {
        const int result = SSL_accept(m_ssl);
        if (result == 1)
            return true;
        const int wanted = SSL_get_error(m_ssl, result);
        if (wanted != SSL_ERROR_WANT_READ && wanted != SSL_ERROR_WANT_WRITE)
            break;
        await(wanted == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT,
              std::min(deadline, Clock::now() + step));
    }
    m_failed = true;
    return false;
}

bool TlsStream::awaitRequest(Clock::duration idle, const std::function<bool()>& stop)
{
    for (const Clock::time_point end = Clock::now() + idle;
         !m_failed && !stop() && Clock::now() < end;) {
        if (SSL_pending(m_ssl) > 0 || await(POLLIN, std::min(end, Clock::now() + step)))
            return true;
    }
    return false;
}

void TlsStream::close()
{
    if (!m_failed)
        SSL_shutdown(m_ssl);
}

bool TlsStream::is_readable() const
{
    return !m_failed
           && (SSL_pending(m_ssl) > 0
               || await(POLLIN, std::min(m_readDeadline, Clock::now() + longestPause)));
}

bool TlsStream::is_writable() const
{
    return !m_failed && await(POLLOUT, Clock::now() + longestPause);
}

ssize_t TlsStream::read(char* data, size_t size)
{
    while (!m_failed) {
        const int result = SSL_read(m_ssl, data, clamp(size));
        if (result > 0)
            return result;
        if (SSL_get_error(m_ssl, result) == SSL_ERROR_ZERO_RETURN)
            return 0;
        if (!retry(result, std::min(m_readDeadline, Clock::now() + longestPause)))
            m_failed = true;
    }
    return -1;
}

ssize_t TlsStream::write(const char* data, size_t size)
{
    while (!m_failed) {
        const int result = SSL_write(m_ssl, data, clamp(size));
        if (result > 0)
            return result;
        if (!retry(result, Clock::now() + longestPause))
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

bool TlsStream::await(short events, Clock::time_point until) const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd watched{.fd = m_socket, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (ready > 0 && (watched.revents & (POLLERR | POLLNVAL)) != 0)
        m_failed = true;
    return ready > 0 && !m_failed;
}

bool TlsStream::retry(int result, Clock::time_point until) const
{
    switch (SSL_get_error(m_ssl, result)) {
    case SSL_ERROR_WANT_READ:
        return await(POLLIN, until);
    case SSL_ERROR_WANT_WRITE:
        return await(POLLOUT, until);
    default:
        return false;
    }
}

} // namespace orv::server
