#include "server/mail/allowance.h"

namespace orv::server {

bool Allowance::take(const QString& asker, const QDateTime& now)
{
    const qint64 at = now.toMSecsSinceEpoch();
    const std::scoped_lock lock(m_mutex);
    if (at >= m_nextSweep) {
        // An asker whose uses have all been spread out by now is as one never seen.
        m_due.removeIf([&](const auto& entry) { return entry.value() <= at; });
        m_nextSweep = at + m_pace.interval.count();
    }
    const std::optional<qint64> due = paced(m_due.value(asker, 0), at, m_pace);
    if (!due)
        return false;
    m_due.insert(asker, *due);
    return true;
}

void Allowance::giveBack(const QString& asker)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_due.find(asker); found != m_due.end())
        *found -= m_pace.interval.count();
}

} // namespace orv::server
