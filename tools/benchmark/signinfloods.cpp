#include "tools/benchmark/signinfloods.h"

#include "tests/server/connection.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace orv::server::benchmark {
namespace {

using Clock = std::chrono::steady_clock;

bool succeeded(const LooseValue& reply)
{
    return reply["status"].text() == "success";
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Each from an address of its own, spaced out as teachers arriving would be.
std::vector<double> teachersSigningIn(const test::LiveServer& server, int count, int firstAddress)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto next = Clock::now() + std::chrono::milliseconds(500);
        const QByteArray address = "127.0.3." + QByteArray::number(firstAddress + i);
        Connection connection(server, address.constData());
        QElapsedTimer timer;
        timer.start();
        const bool in = succeeded(connection.signIn(schoolCode, "TEACHER", password));
        times.push_back(in ? millisecondsSince(timer) : -1);
        std::this_thread::sleep_until(next);
    }
    return times;
}

struct Guesses
{
    std::vector<double> staff;
    std::vector<double> unknown;
    int checked = 0; ///< refused as not recognised, rather than as too many
    int slowed = 0;
};

} // namespace

QString staffId(int i)
{
    return QString("T%1").arg(i);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Flood floodSignIns(const test::LiveServer& server, const QByteArray& address, const QString& userid,
                   std::chrono::seconds length)
{
    const auto end = Clock::now() + length;
    std::mutex mutex;
    Flood flood;
    flood.latest.resize(connectionsOfADevice);
    {
        std::vector<std::jthread> connections;
        for (LooseValue& latest : flood.latest) {
            connections.emplace_back([&] {
                Connection connection(server, address.constData());
                while (Clock::now() < end) {
                    const LooseValue reply = connection.signIn(schoolCode, userid, password);
                    const std::scoped_lock lock(mutex);
                    if (succeeded(reply)) {
                        ++flood.signIns;
                        latest = reply;
                    } else {
                        ++flood.refused;
                    }
                }
            });
        }
    }
    return flood;
}

void timeGuesses(const test::LiveServer& server, std::chrono::seconds length)
{
    const std::vector<double> alone = teachersSigningIn(server, 10, 1);

    const auto end = Clock::now() + length;
    std::mutex mutex;
    Guesses guesses;
    std::atomic<int> sent = 0;
    std::vector<std::jthread> guessers;
    guessers.reserve(connectionsOfADevice);
    for (int i = 0; i < connectionsOfADevice; ++i) {
        guessers.emplace_back([&] {
            Connection connection(server, "127.0.0.7");
            while (Clock::now() < end) {
                const int n = sent++;
                const bool real = n % 2 == 0;
                const QString userid =
                    real ? staffId(n / 2 % staffToGuess) : QString("NOBODY%1").arg(n / 2);
                QElapsedTimer timer;
                timer.start();
                const QString status =
                    connection.signIn(schoolCode, userid, "WRONG1")["status"].text();
                const double took = millisecondsSince(timer);
                const std::scoped_lock lock(mutex);
                (real ? guesses.staff : guesses.unknown).push_back(took);
                ++(status.startsWith("Too many") ? guesses.slowed : guesses.checked);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::vector<double> meanwhile = teachersSigningIn(server, 10, 101);
    guessers.clear();

    std::printf("Guessing from one address, %d at once for %lld s: %d checked (%.1f a second), "
                "%d refused as too many\n",
                connectionsOfADevice, static_cast<long long>(length.count()), guesses.checked,
                guesses.checked / static_cast<double>(length.count()), guesses.slowed);
    std::printf("  refused after: a staff id %.0f ms, an unknown id %.0f ms (medians)\n",
                median(guesses.staff), median(guesses.unknown));
    const auto failed = std::ranges::count(alone, -1.0) + std::ranges::count(meanwhile, -1.0);
    std::printf("  teachers signing in elsewhere: %.0f ms alone, %.0f ms meanwhile (medians; "
                "%lld of 20 failed)\n",
                median(alone), median(meanwhile), static_cast<long long>(failed));
}

} // namespace orv::server::benchmark
