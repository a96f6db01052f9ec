#pragma once

#include "server/access/checkorder.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace orv::server {

/// Lets a few passwords be checked at once, as many as may be hashed side by side, and has the
/// other sign-ins wait their turn in `CheckOrder`'s order, on their own threads. Strangers take
/// all but one of those checks at most, so that an acquaintance never waits for theirs to end. A
/// sign-in that could not be checked within `longestWait` is refused at once, or as soon as its
/// turn is lost, so that no sign-in holds a connection for long, and a save that waits for the
/// connection's place never waits behind a crowd of guesses.
class CheckQueue
{
public:
    using Lane = CheckOrder::Lane;
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        int atOnce;
        Clock::duration longestWait;
    };

    /// Held while a password is checked.
    class Turn
    {
    public:
        Turn(CheckQueue& queue, Lane lane)
            : m_queue(&queue)
            , m_lane(lane)
        {}
        ~Turn();
        Turn(Turn&& other) noexcept
            : m_queue(std::exchange(other.m_queue, nullptr))
            , m_lane(other.m_lane)
        {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;

    private:
        CheckQueue* m_queue;
        Lane m_lane;
    };

    /// `checkTime` says how long one check takes, lately, with as many running as may.
    CheckQueue(Limits limits, std::function<Clock::duration()> checkTime);

    /// Waits for a turn, or is none when there is no room for one in time.
    [[nodiscard]] std::optional<Turn> take(const QString& peer, Lane lane);

private:
    enum class Outcome { Checking, Refused };
    struct Decided
    {
        Outcome outcome;
        Lane lane;
    };

    void release(Lane lane);
    /// Whether one more of `lane` may be checked beside those that are.
    [[nodiscard]] bool hasRoomFor(Lane lane) const;
    /// Lets the next in while there is room. The caller holds the mutex.
    void startNext();
    [[nodiscard]] int strangersAtOnce() const;
    [[nodiscard]] int strangersRoom() const;

    const Limits m_limits;
    const std::function<Clock::duration()> m_checkTime;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    CheckOrder m_order;
    std::unordered_map<CheckOrder::Ticket, Lane> m_lanes; ///< of those that wait
    std::unordered_map<CheckOrder::Ticket, Decided> m_outcomes;
    int m_checking = 0;
    int m_strangersChecking = 0;
};

} // namespace orv::server
