#include "tests/server/handshakeflood.h"

#include "tests/server/loopback.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <unordered_map>

namespace orv::server {
namespace {

using Clock = std::chrono::steady_clock;

/// The first byte of a TLS record that carries a handshake.
constexpr char handshakeRecord = 0x16;

} // namespace

HandshakeFlood::HandshakeFlood(const QByteArray& from, quint16 port, int connections,
                               std::chrono::seconds longest)
    : m_connections(connections)
    , m_thread([=, this] { run(from, port, connections, Clock::now() + longest); })
{}

HandshakeFlood::~HandshakeFlood()
{
    m_stop = true;
    m_thread.join();
}

bool HandshakeFlood::waitUntilHeld(std::chrono::milliseconds patience) const
{
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        if (m_held >= m_connections)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return m_held >= m_connections;
}

void HandshakeFlood::run(const QByteArray& from, quint16 port, int connections,
                         Clock::time_point end)
{
    const int events = epoll_create1(0);
    std::unordered_map<int, bool> sent;
    int missing = connections;

    const auto open = [&] {
        const int socket = openFromLoopback(from.constData(), port);
        if (socket < 0)
            return false;
        epoll_event watch{.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(events, EPOLL_CTL_ADD, socket, &watch);
        sent[socket] = false;
        return true;
    };
    const auto drop = [&](int socket) {
        if (sent[socket]) {
            --m_held;
            ++m_cut;
        }
        sent.erase(socket);
        close(socket);
        ++missing;
    };

    std::array<epoll_event, 256> ready{};
    while (!m_stop && Clock::now() < end) {
        while (missing > 0 && open())
            --missing;
        const int count = epoll_wait(events, ready.data(), ready.size(), 10);
        for (int i = 0; i < count; ++i) {
            const int socket = ready[i].data.fd;
            int fault = 0;
            socklen_t size = sizeof fault;
            getsockopt(socket, SOL_SOCKET, SO_ERROR, &fault, &size);
            char byte = 0;
            if (fault != 0 || (ready[i].events & (EPOLLHUP | EPOLLRDHUP | EPOLLERR)) != 0
                || (sent[socket] && recv(socket, &byte, 1, 0) <= 0)) {
                drop(socket);
            } else if (!sent[socket] && (ready[i].events & EPOLLOUT) != 0) {
                if (send(socket, &handshakeRecord, 1, MSG_NOSIGNAL) != 1) {
                    drop(socket);
                    continue;
                }
                sent[socket] = true;
                ++m_held;
                epoll_event watch{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
                epoll_ctl(events, EPOLL_CTL_MOD, socket, &watch);
            }
        }
    }
    for (const auto& [socket, hasSent] : sent)
        close(socket);
    close(events);
    m_held = 0;
}

} // namespace orv::server
