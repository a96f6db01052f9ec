// Measures how long another device waits for an answer while devices hold many half-open
// connections to the real server on loopback: the hanging connections come from one address or
// from many, from 127.0.1.1 on, the other device's requests from 127.0.0.3. Give the path of
// another brindleorv-server to measure that one instead of the one built beside this.

#include "common/paths.h"
#include "tests/server/connection.h"
#include "tests/server/handshakeflood.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace orv;
using namespace orv::server;

namespace {

struct Flood
{
    int addresses;
    int each;
};
constexpr std::array floods{Flood{1, 0}, Flood{1, 700}, Flood{1, 5000}, Flood{20, 32},
                            Flood{40, 32}};
// One a second, so that they are spread over the time in which waiting connections are cut, and
// others come in their place.
constexpr int requests = 15;
constexpr auto pace = std::chrono::seconds(1);
constexpr auto longestFlood = std::chrono::seconds(150);
constexpr auto patience = std::chrono::seconds(20);

/// Each request comes on a connection of its own, as from a device that has just woken.
std::vector<double> answerTimes(const test::LiveServer& server)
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

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QTemporaryDir folder;
    const QString program = arguments.size() > 1 ? arguments[1] : test::serverProgram();
    test::makeSchoolFolder(folder.path(), program);
    const test::LiveServer server(folder.path(), {}, {}, program);

    std::printf("Addresses  hanging each  held  cut  median ms  slowest ms  (of %d requests)\n",
                requests);
    for (const auto& [addresses, each] : floods) {
        std::vector<std::unique_ptr<HandshakeFlood>> devices;
        devices.reserve(addresses);
        for (int i = 0; i < addresses; ++i) {
            devices.push_back(std::make_unique<HandshakeFlood>(
                "127.0.1." + QByteArray::number(i + 1), server.port(), each, longestFlood));
        }
        int held = 0;
        for (const auto& device : devices) {
            device->waitUntilHeld(patience);
            held += device->held();
        }
        const std::vector<double> times = answerTimes(server);
        int cut = 0;
        for (const auto& device : devices)
            cut += device->cut();
        std::printf("%9d %17d %5d %4d %10.1f %11.1f\n", addresses, each, held, cut,
                    times[times.size() / 2], times.back());
    }
    return 0;
}
