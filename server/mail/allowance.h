#pragma once

#include "server/pace.h"

#include <QDateTime>
#include <QHash>

#include <mutex>

namespace orv::server {

/// Keeps what each of many askers may have, such as each client address, to one pace. It is held
/// in memory, since it only needs to outlast a flood, and it forgets an asker once that asker has
/// its whole burst again, so it holds no more than the askers of the last few intervals.
class Allowance
{
public:
    explicit Allowance(const Pace& pace)
        : m_pace(pace)
    {}

    /// Whether one more at `now` keeps to the pace, counting it if so.
    [[nodiscard]] bool take(const QString& asker, const QDateTime& now);
    /// Hands back one that turned out not to count.
    void giveBack(const QString& asker);

private:
    const Pace m_pace;
    std::mutex m_mutex;
    QHash<QString, qint64> m_due;
    qint64 m_nextSweep = 0;
};

} // namespace orv::server
