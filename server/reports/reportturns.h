#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <QThreadPool>

#include <future>
#include <type_traits>

namespace orv::server {

/// Lets only a few reports be made at once, each with its model, its tables and its page, PDF or
/// CSV file in memory, so that a crowd of exports takes no more memory than those few do. More
/// wait their turn, in order, for a while; the rest are told at once to try again. Reports are
/// made on threads of their own, as many as may be made at once, since each thread that draws text
/// keeps caches of its fonts, and a request's thread could be any of hundreds. When the last one
/// at work ends, the memory that they freed is given back to the system.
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

    explicit ReportTurns(Limits limits);
    ~ReportTurns();
    Q_DISABLE_COPY_MOVE(ReportTurns)

    /// None if there is no room to wait, or the turn did not come in time.
    [[nodiscard]] std::optional<Turn> take();

    /// Runs `work` on a thread that makes reports, and waits for it. Call it with a turn in hand.
    template <typename Work>
    auto make(const Work& work)
    {
        std::packaged_task<std::invoke_result_t<const Work&>()> task(std::cref(work));
        auto result = task.get_future();
        m_makers.start([&task] { task(); });
        return result.get();
    }

private:
    void release();

    const Limits m_limits;
    QThreadPool m_makers;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    int m_working = 0;
    /// Those that wait, first come first.
    std::deque<quint64> m_waiting;
    quint64 m_asked = 0;
};

} // namespace orv::server
