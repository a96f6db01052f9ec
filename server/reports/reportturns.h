#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <QtGlobal>

namespace orv::server {

/// Lets only a few reports be made at once, each with its model, its tables and its page, PDF or
/// CSV file in memory, so that a crowd of exports takes no more memory than those few do. A few
/// more wait their turn, in order, for a while; the rest are told at once to try again. When the
/// last one at work ends, the memory that they freed is given back to the system, since a crowd of
/// them leaves it scattered over the heaps of many threads.
class ReportTurns
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        int atOnce;
        int waiting;
        Clock::duration longestWait;
    };

    /// Held while a report is made.
    class Turn
    {
    public:
        explicit Turn(ReportTurns& turns)
            : m_turns(&turns)
        {}
        ~Turn();
        Turn(Turn&& other) noexcept
            : m_turns(std::exchange(other.m_turns, nullptr))
        {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;

    private:
        ReportTurns* m_turns;
    };

    explicit ReportTurns(Limits limits)
        : m_limits(limits)
    {}

    /// None if there is no room to wait, or the turn did not come in time.
    [[nodiscard]] std::optional<Turn> take();

private:
    void release();

    const Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    int m_working = 0;
    /// Those that wait, first come first.
    std::deque<quint64> m_waiting;
    quint64 m_asked = 0;
};

} // namespace orv::server
