#pragma once

#include "platform/timing.h"

#include <QDate>
#include <QObject>

#include <compare>
#include <map>

namespace orv {

/// The one source of time for timers and tweens. It moves only when it is advanced: by a
/// RealTimeDriver in the app, and by hand in tests.
class Clock : public QObject
{
    Q_OBJECT

public:
    /// Names a pending action. Actions that fall due together run in the order of their making.
    struct Timer
    {
        Duration::rep due = 0;
        quint64 serial = 0;

        auto operator<=>(const Timer&) const = default; // NOLINT(modernize-use-nullptr)
    };

    explicit Clock(QDate startDate);

    /// The date on which the app was started.
    [[nodiscard]] QDate my_date() const { return m_startDate; }
    [[nodiscard]] Duration now() const { return m_now; }
    [[nodiscard]] bool isIdle() const { return m_pending.empty(); }

    Timer after(Duration delay, Action action);
    /// Does nothing for a timer that has fired, or was never set.
    void cancel(Timer timer);

    void advance(Duration step);

signals:
    /// now() has changed. Comes before the actions that are due at the new time.
    void ticked();
    /// A clock that was idle has something to wait for.
    void woken();

private:
    void moveTo(Duration time);

    QDate m_startDate;
    Duration m_now = 0ms;
    quint64 m_serial = 0;
    std::map<Timer, Action> m_pending;
};

} // namespace orv
