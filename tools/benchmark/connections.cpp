// Measures how long another device waits for an answer while one device holds many half-open
// connections to the real server on loopback: the hanging connections come from 127.0.0.2, the
// other device's requests from 127.0.0.3. Give the path of another brindleorv-server to measure
// that one instead of the one built beside this.

#include "common/paths.h"
#include "tests/server/connection.h"
#include "tests/server/handshakeflood.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace orv;
using namespace orv::server;

namespace {

constexpr std::array floods{0, 700, 5000};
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
    const test::LiveServer server(folder.path(), {}, {},
                                  arguments.size() > 1 ? arguments[1] : test::serverProgram());
    const auto port = static_cast<quint16>(QUrl(QString::fromUtf8(server.url)).port());

    std::printf("Hanging connections  held  cut  median ms  slowest ms  (of %d requests)\n",
                requests);
    for (const int count : floods) {
        const HandshakeFlood flood("127.0.0.2", port, count, longestFlood);
        flood.waitUntilHeld(patience);
        const int held = flood.held();
        const std::vector<double> times = answerTimes(server);
        std::printf("%19d %5d %4d %10.1f %11.1f\n", count, held, flood.cut(),
                    times[times.size() / 2], times.back());
    }
    return 0;
}
