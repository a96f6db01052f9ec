#include "server/reports/reportturns.h"

#include <QTest>

#include <future>
#include <unordered_set>

using namespace orv::server;
using namespace std::chrono_literals;
using Clock = ReportTurns::Clock;

class ReportTurnsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFewAreMadeAtOnceAndAFewWait()
    {
        ReportTurns turns({.atOnce = 2, .waiting = 2, .longestWait = 300ms});
        std::optional<ReportTurns::Turn> first = turns.take();
        std::optional<ReportTurns::Turn> second = turns.take();
        QVERIFY(first && second);

        const auto waiter = [&] {
            return std::async(std::launch::async, [&turns] {
                const auto began = Clock::now();
                const std::optional<ReportTurns::Turn> turn = turns.take();
                const auto waited = Clock::now() - began;
                // Held for longer than the other may wait.
                if (turn)
                    std::this_thread::sleep_for(400ms);
                return std::pair(turn.has_value(), waited);
            });
        };
        auto early = waiter();
        std::this_thread::sleep_for(30ms);
        auto late = waiter();
        std::this_thread::sleep_for(30ms);
        // No room to wait: told at once.
        const auto began = Clock::now();
        QVERIFY(!turns.take());
        QVERIFY(Clock::now() - began < 50ms);

        // The first to wait goes first, and the other waits out its time.
        first.reset();
        const auto [earlyTurn, earlyWait] = early.get();
        QVERIFY(earlyTurn);
        QVERIFY(earlyWait < 200ms);
        const auto [lateTurn, lateWait] = late.get();
        QVERIFY(!lateTurn);
        QVERIFY(lateWait >= 290ms && lateWait < 600ms);

        // Once the time is up, the place is free again.
        second.reset();
        QVERIFY(turns.take());
    }

    void reportsAreMadeOnTheirOwnFewThreads()
    {
        ReportTurns turns({.atOnce = 2, .waiting = 0, .longestWait = 0ms});
        std::unordered_set<std::thread::id> makers;
        for (int i = 0; i < 10; ++i)
            makers.insert(turns.make([] { return std::this_thread::get_id(); }));
        QVERIFY(makers.size() <= 2 && !makers.contains(std::this_thread::get_id()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 turns.make([]() -> int { throw std::runtime_error("no"); }));
    }
};

QTEST_APPLESS_MAIN(ReportTurnsTest)
#include "reportturns_test.moc"
