// Measures how long another device waits for an answer while devices hold many connections to the
// real server on loopback: either half-open, from one address or from many (from 127.0.1.1 on), or
// trickling a request at one byte in 4 s from many (from 127.0.2.1 on). The other device's
// requests come from 127.0.0.3. Give the path of another brindleorv-server to measure that one
// instead of the one built beside this.

#include "common/paths.h"
#include "tests/server/connection.h"
#include "tests/server/handshakeflood.h"
#include "tests/server/loopback.h"
#include "tests/server/requesttrickle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace orv;
using namespace orv::server;
using namespace std::chrono_literals;

namespace {

struct Flood
{
    bool trickling;
    int addresses;
    int each;
    /// Spread a second apart over the time in which connections are cut, and others come.
    int requests;
};
constexpr std::array floods{Flood{false, 1, 0, 15},    Flood{false, 1, 700, 15},
                            Flood{false, 1, 5000, 15}, Flood{false, 20, 32, 15},
                            Flood{false, 40, 32, 15},  Flood{true, 15, 32, 40},
                            Flood{true, 60, 32, 40}};
constexpr auto pace = 1s;
constexpr RequestTrickle::Pace trickle{.bytes = 1, .every = 4s};
constexpr auto longestFlood = 150s;
constexpr auto patience = 20s;
/// What the server serves at once in all, and so the most trickling connections that it holds.
constexpr int servedInAll = 480;

/// Each request comes on a connection of its own, as from a device that has just woken. A request
/// that failed takes -1 ms.
std::vector<double> answerTimes(const test::LiveServer& server, int requests)
{
    std::vector<double> times;
    for (int i = 0; i < requests; ++i) {
        const auto next = std::chrono::steady_clock::now() + pace;
        QElapsedTimer timer;
        timer.start();
        const bool answered = Connection(server, "127.0.0.3")
                                  .post(path::notice, "versionnumber=3.28")
                                  .startsWith("var1=");
        times.push_back(answered ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : -1);
        std::this_thread::sleep_until(next);
    }
    std::ranges::sort(times);
    return times;
}

struct Held
{
    int held = 0;
    int cut = 0;
};

/// Runs `measure` while the flood holds its connections. Returns how many they held before it,
/// and how many the server had cut by its end.
Held during(const Flood& flood, quint16 port, const std::function<void()>& measure)
{
    if (flood.trickling) {
        const RequestTrickle devices(loopbackAddresses("127.0.2.", flood.addresses), flood.each,
                                     port, trickle, longestFlood);
        devices.waitUntilHeld(std::min(flood.addresses * flood.each, servedInAll), patience);
        const int held = devices.held();
        measure();
        return {held, devices.cut()};
    }
    std::vector<std::unique_ptr<HandshakeFlood>> devices;
    devices.reserve(flood.addresses);
    for (const QByteArray& from : loopbackAddresses("127.0.1.", flood.addresses))
        devices.push_back(std::make_unique<HandshakeFlood>(from, port, flood.each, longestFlood));
    Held sum;
    for (const auto& device : devices) {
        device->waitUntilHeld(patience);
        sum.held += device->held();
    }
    measure();
    for (const auto& device : devices)
        sum.cut += device->cut();
    return sum;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QTemporaryDir folder;
    const QString program = arguments.size() > 1 ? arguments[1] : test::serverProgram();
    test::makeSchoolFolder(folder.path(), program);
    const test::LiveServer server(folder.path(), {}, {}, program);

    std::printf("Held by    addresses  each   held   cut  failed  median ms  slowest ms\n");
    for (const Flood& flood : floods) {
        std::vector<double> times;
        const auto [held, cut] =
            during(flood, server.port(), [&] { times = answerTimes(server, flood.requests); });
        const auto failed = std::ranges::count(times, -1.0);
        std::erase(times, -1.0);
        std::printf("%-10s %9d %5d %6d %5d %4td/%-2d %10.1f %11.1f\n",
                    flood.trickling ? "trickles" : "handshakes", flood.addresses, flood.each, held,
                    cut, failed, flood.requests, times.empty() ? -1 : times[times.size() / 2],
                    times.empty() ? -1 : times.back());
        std::fflush(stdout);
    }
    return 0;
}
