/*
 * Keeps the time of the last meeting for each pair of account and peer, behind a mutex that both
 * methods take.
 */
#include "server/access/acquaintances.h"

#include "server/storage/signins.h"

namespace orv::server {
namespace {

constexpr qint64 rememberedSeconds = qint64{signins::idleDays} * 24 * 3600;
constexpr qint64 sweptEverySeconds = 3600;

} // namespace

void Acquaintances::meet(const QString& account, const QString& peer, const QDateTime& now)
{
    const qint64 second = now.toSecsSinceEpoch();
    const std::scoped_lock lock(m_mutex);
    // Old entries are swept by meet() itself, at most once an hour, which keeps the table from
    // growing without end.
    if (second >= m_nextSweep) {
        m_lastMet.removeIf(
            [&](const auto& entry) { return entry.value() + rememberedSeconds < second; });
        m_nextSweep = second + sweptEverySeconds;
    }
    m_lastMet.insert({account, peer}, second);
}

bool Acquaintances::know(const QString& account, const QString& peer, const QDateTime& now) const
{
    const std::scoped_lock lock(m_mutex);
    const auto met = m_lastMet.constFind({account, peer});
    // The age is tested here too, since an expired entry stays until the next sweep. An entry
    // exactly at the limit still counts in both places.
    return met != m_lastMet.cend() && *met + rememberedSeconds >= now.toSecsSinceEpoch();
}

} // namespace orv::server
