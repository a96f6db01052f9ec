#include "server/http/handshakelog.h"

namespace orv::server {

bool HandshakeLog::admits(const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    // Addresses that have kept quiet for a minute are forgotten, so that many cannot fill memory.
    if (now >= m_nextSweep) {
        std::erase_if(m_logged, [now](const auto& logged) { return now - logged.second >= quiet; });
        m_nextSweep = now + quiet;
    }
    const auto [found, added] = m_logged.try_emplace(address, now);
    if (added)
        return true;
    if (now - found->second < quiet)
        return false;
    found->second = now;
    return true;
}

void HandshakeLog::untrusted(const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto success = m_succeeded.find(address);
        success != m_succeeded.end() && now - success->second < retry)
        return;
    // The first failure counts: a client that keeps failing has had its chance to succeed.
    m_untrusted.try_emplace(address, now);
}

void HandshakeLog::succeeded(const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    m_untrusted.erase(address);
    m_succeeded.insert_or_assign(address, now);
}

std::vector<std::string> HandshakeLog::unretried(Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    // Like the failures, the successes are kept no longer than they are needed.
    std::erase_if(m_succeeded, [&](const auto& success) { return now - success.second >= retry; });
    std::vector<std::string> overdue;
    std::erase_if(m_untrusted, [&](const auto& failed) {
        if (now - failed.second < retry)
            return false;
        overdue.push_back(failed.first);
        return true;
    });
    return overdue;
}

} // namespace orv::server
