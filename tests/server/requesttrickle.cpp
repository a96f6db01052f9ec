#include "tests/server/requesttrickle.h"

#include "tests/server/loopback.h"

#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>
#include <memory>

namespace orv::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view head = "POST /notice HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "Content-Type: application/x-www-form-urlencoded\r\n"
                                  "Content-Length: 1000000\r\n\r\nversionnumber=3.28&padding=";

/// Whether an SSL call that returned `result` may be tried again once the socket is ready.
bool later(SSL* ssl, int result)
{
    const int wanted = SSL_get_error(ssl, result);
    return wanted == SSL_ERROR_WANT_READ || wanted == SSL_ERROR_WANT_WRITE;
}

/// The connections of all the devices, on one thread.
class Links
{
public:
    Links(const std::vector<QByteArray>& from, int connectionsEach, quint16 port,
          RequestTrickle::Pace pace, std::atomic<int>& held, std::atomic<int>& cut)
        : m_from(from)
        , m_port(port)
        , m_pace(pace)
        , m_held(held)
        , m_cut(cut)
        , m_missing(from.size(), connectionsEach)
    {}
    ~Links()
    {
        for (const auto& [socket, link] : m_links) {
            SSL_free(link.ssl);
            close(socket);
        }
        close(m_events);
    }
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    /// Opens what is missing, takes in what the server sent, and sends what is due.
    void step()
    {
        for (std::size_t device = 0; device < m_from.size(); ++device) {
            while (m_missing[device] > 0 && open(device))
                --m_missing[device];
        }
        std::array<epoll_event, 256> ready{};
        const int count = epoll_wait(m_events, ready.data(), ready.size(), 10);
        for (int i = 0; i < count; ++i) {
            const auto found = m_links.find(ready[i].data.fd);
            if ((ready[i].events & (EPOLLHUP | EPOLLRDHUP | EPOLLERR)) != 0 || !heed(found))
                drop(found);
        }
        const Clock::time_point now = Clock::now();
        for (auto link = m_links.begin(); link != m_links.end();) {
            const bool due = link->second.secure && link->second.next <= now;
            link = due && !send(link) ? drop(link) : std::next(link);
        }
    }

private:
    struct Link
    {
        std::size_t device;
        SSL* ssl = nullptr;
        bool greeted = false;
        bool secure = false;
        Clock::time_point next;
        std::size_t sent = 0;
    };
    using Found = std::map<int, Link>::iterator;

    bool open(std::size_t device)
    {
        const int socket = openFromLoopback(m_from[device].constData(), m_port);
        if (socket < 0)
            return false;
        Link link{.device = device, .ssl = SSL_new(m_context.get())};
        SSL_set_fd(link.ssl, socket);
        SSL_set_connect_state(link.ssl);
        watch(socket, EPOLL_CTL_ADD, EPOLLIN | EPOLLOUT | EPOLLRDHUP);
        m_links.emplace(socket, link);
        return true;
    }

    Found drop(Found found)
    {
        if (found->second.secure) {
            --m_held;
            ++m_cut;
        }
        ++m_missing[found->second.device];
        SSL_free(found->second.ssl);
        close(found->first);
        return m_links.erase(found);
    }

    /// Goes on with the handshake until it is done, and then reads whatever the server sends.
    bool heed(Found found)
    {
        Link& link = found->second;
        if (!link.secure) {
            const int result = SSL_do_handshake(link.ssl);
            if (!link.greeted) {
                // Connected, and the greeting sent: from now on only the server's answers count.
                link.greeted = true;
                watch(found->first, EPOLL_CTL_MOD, EPOLLIN | EPOLLRDHUP);
            }
            if (result != 1)
                return later(link.ssl, result);
            link.secure = true;
            link.next = Clock::now();
            ++m_held;
        }
        std::array<char, 4096> answer{};
        for (;;) {
            const int result = SSL_read(link.ssl, answer.data(), answer.size());
            if (result <= 0)
                return later(link.ssl, result);
        }
    }

    /// Sends the next few bytes of the request.
    bool send(Found found)
    {
        Link& link = found->second;
        std::string part(m_pace.bytes, 'x');
        if (link.sent < head.size())
            head.substr(link.sent).copy(part.data(), part.size());
        const int result = SSL_write(link.ssl, part.data(), m_pace.bytes);
        if (result <= 0)
            return later(link.ssl, result);
        link.sent += static_cast<std::size_t>(result);
        link.next += m_pace.every;
        return true;
    }

    void watch(int socket, int change, unsigned events) const
    {
        epoll_event watched{.events = events, .data = {.fd = socket}};
        epoll_ctl(m_events, change, socket, &watched);
    }

    const std::vector<QByteArray>& m_from;
    const quint16 m_port;
    const RequestTrickle::Pace m_pace;
    std::atomic<int>& m_held;
    std::atomic<int>& m_cut;
    std::vector<int> m_missing;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context{SSL_CTX_new(TLS_client_method()),
                                                                SSL_CTX_free};
    std::map<int, Link> m_links;
    int m_events = epoll_create1(0);
};

} // namespace

RequestTrickle::RequestTrickle(std::vector<QByteArray> from, int connectionsEach, quint16 port,
                               Pace pace, std::chrono::seconds longest)
    : m_thread([=, this, from = std::move(from)] {
        run(from, connectionsEach, port, pace, Clock::now() + longest);
    })
{}

RequestTrickle::~RequestTrickle()
{
    m_stop = true;
    m_thread.join();
}

bool RequestTrickle::waitUntilHeld(int connections, std::chrono::milliseconds patience) const
{
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        if (m_held >= connections)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return m_held >= connections;
}

void RequestTrickle::run(const std::vector<QByteArray>& from, int connectionsEach, quint16 port,
                         Pace pace, Clock::time_point end)
{
    // OpenSSL writes to a socket that the server may have closed, which would end this process.
    std::signal(SIGPIPE, SIG_IGN);
    {
        Links links(from, connectionsEach, port, pace, m_held, m_cut);
        while (!m_stop && Clock::now() < end)
            links.step();
    }
    m_held = 0;
}

} // namespace orv::server
