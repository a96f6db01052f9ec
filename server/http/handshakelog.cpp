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

} // namespace orv::server
