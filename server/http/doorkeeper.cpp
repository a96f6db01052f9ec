#include "server/http/doorkeeper.h"

#include <unistd.h>

namespace orv::server {
namespace {

constexpr auto sweepEvery = std::chrono::milliseconds(200);

} // namespace

Doorkeeper::Doorkeeper(Limits limits)
    : m_limits(limits)
    , m_sweeper([this] { cutLongWaits(); })
{}

Doorkeeper::~Doorkeeper()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_sweeper.join();
    for (const auto& [address, state] : m_addresses)
        for (const Waiting& waiting : state.waiting)
            close(waiting.socket);
}

bool Doorkeeper::enter(int socket, const std::string& address)
{
    const std::scoped_lock lock(m_mutex);
    Address& state = m_addresses[address];
    if (state.served < m_limits.servedPerAddress) {
        ++state.served;
        return true;
    }
    if (m_waiting >= m_limits.waiting) {
        close(socket);
        return false;
    }
    state.waiting.push_back({socket, Clock::now()});
    ++m_waiting;
    return false;
}

int Doorkeeper::leave(const std::string& address)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_addresses.find(address);
    if (found == m_addresses.end())
        return -1;
    Address& state = found->second;
    if (!state.waiting.empty()) {
        const int next = state.waiting.front().socket;
        state.waiting.pop_front();
        --m_waiting;
        return next;
    }
    if (--state.served == 0)
        m_addresses.erase(found);
    return -1;
}

void Doorkeeper::cutLongWaits()
{
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, sweepEvery, [this] { return m_stopping; })) {
        const Clock::time_point oldest = Clock::now() - m_limits.longestWait;
        for (auto& [address, state] : m_addresses) {
            while (!state.waiting.empty() && state.waiting.front().since < oldest) {
                close(state.waiting.front().socket);
                state.waiting.pop_front();
                --m_waiting;
            }
        }
    }
}

} // namespace orv::server
