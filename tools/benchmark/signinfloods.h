#pragma once

#include "common/loosevalue.h"
#include "tests/support/liveserver.h"

#include <chrono>
#include <vector>

namespace orv::server::benchmark {

inline constexpr char schoolCode[] = "BIG";
inline constexpr char password[] = "BENCHMARK";
/// Staff accounts besides the teacher, for a guesser to spray.
inline constexpr int staffToGuess = 100;
/// As many connections as one address is served on at once.
inline constexpr int connectionsOfADevice = 32;

[[nodiscard]] QString staffId(int i);
[[nodiscard]] double median(std::vector<double> values);

/// What one device got by signing in over and over on all its connections.
struct Flood
{
    int signIns = 0;
    int refused = 0;
    std::vector<LooseValue> latest; ///< on each connection, its last sign-in, if it had one
};

[[nodiscard]] Flood floodSignIns(const test::LiveServer& server, const QByteArray& address,
                                 const QString& userid, std::chrono::seconds length);

/// One address keeps 32 wrong passwords in flight, for real staff ids and unknown ones by turns,
/// while teachers sign in from addresses of their own. Prints what each waited.
void timeGuesses(const test::LiveServer& server, std::chrono::seconds length);

} // namespace orv::server::benchmark
