#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <optional>

namespace orv::server {

/// How often something may happen: `burst` times at once, and then once in each `interval`.
struct Pace
{
    std::chrono::milliseconds interval;
    int burst;
};

/// League points: no faster than a student answering. The shortest round is a true-or-false
/// question: one tap marks it, and a right answer moves on by itself a second after the save,
/// while a wrong one waits for a tap on Next. So nobody answering reaches one a second for long.
inline constexpr Pace pointPace{std::chrono::seconds(1), 20};
/// Exports by e-mail: a teacher mails a few classes' lists in a row, and seldom more than a
/// handful in an hour.
inline constexpr Pace exportMailPace{std::chrono::minutes(3), 10};
/// Forgotten passwords, which anyone may ask for, from one client address: a shared computer's
/// users in turn, but no one trying address after address.
inline constexpr Pace passwordMailsFromAnAddress{std::chrono::minutes(10), 3};
/// The same to one school, whatever the address: a class at once, and then no more than its mail
/// server should carry for strangers, at most a few hundred a day.
inline constexpr Pace passwordMailsToASchool{std::chrono::minutes(5), 30};

/// Sign-ins from one client address: a class behind one address may all sign in at once, but a
/// device signs in only when its user starts it or comes back to it.
inline constexpr Pace signInPace{std::chrono::seconds(6), 30};

/// Whether one more use at `now` keeps to `pace`, and if so the next value of `due`, which stands
/// for when the uses so far would have been spread out. Both are milliseconds; `due` starts at 0.
[[nodiscard]] constexpr std::optional<qint64> paced(qint64 due, qint64 now, const Pace& pace)
{
    const qint64 interval = pace.interval.count();
    const qint64 start = std::max(due, now);
    if (start - now > interval * (pace.burst - 1))
        return std::nullopt;
    return start + interval;
}

} // namespace orv::server
