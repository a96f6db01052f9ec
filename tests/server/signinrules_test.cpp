#include "server/access/checkqueue.h"
#include "server/access/throttle.h"

#include <QTest>

#include <future>
#include <latch>

using namespace orv::server;
using namespace std::chrono_literals;
using Lane = CheckOrder::Lane;

namespace {

/// Tickets by who joined: the first join is 1, the next 2, and so on.
struct Step
{
    enum Kind { Join, Next } kind;
    const char* peer = "";
    Lane lane = Lane::Stranger;
    int room = 0;
    /// For a join, its ticket (0: refused) and the ticket that it bumped (0: none); for a next,
    /// the ticket that comes out (0: none).
    int ticket = 0;
    int bumped = 0;
};

Step join(const char* peer, int room, int ticket, int bumped = 0, Lane lane = Lane::Stranger)
{
    return {Step::Join, peer, lane, room, ticket, bumped};
}

Step next(int ticket)
{
    return {.kind = Step::Next, .ticket = ticket};
}

int asNumber(std::optional<CheckOrder::Ticket> ticket)
{
    return static_cast<int>(ticket.value_or(0));
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class SignInRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void checksComeInTheirOrder_data()
    {
        QTest::addColumn<std::vector<Step>>("steps");
        const Lane known = Lane::Acquaintance;
        QTest::newRow("strangers take turns by address") << std::vector{
            join("A", 9, 1), join("A", 9, 2), join("A", 9, 3), join("B", 9, 4), join("C", 9, 5),
            next(1),         next(4),         next(5),         next(2),         join("D", 9, 6),
            next(6),         next(3),         next(0)};
        QTest::newRow("the address whose last turn is longest ago goes first") << std::vector{
            join("A", 9, 1), join("B", 9, 2), next(1),         next(2), join("B", 9, 3),
            join("A", 9, 4), join("C", 9, 5), join("B", 9, 6), next(5), next(4),
            next(3),         next(6),         next(0)};
        QTest::newRow("acquaintances go first, in the order in which they came")
            << std::vector{join("A", 9, 1),
                           join("B", 9, 2, 0, known),
                           join("A", 9, 3, 0, known),
                           next(2),
                           next(3),
                           next(1),
                           next(0)};
        QTest::newRow("when full, the address with most gives up its last")
            << std::vector{join("A", 3, 1), join("A", 3, 2), join("A", 3, 3), join("B", 3, 4, 3),
                           // B has 1 and A 2: room for B no more, nor for A. Being refused counts
                           // as a turn, so C, which has had none, goes first.
                           join("B", 3, 0), join("A", 3, 0), join("C", 3, 5, 2), next(5), next(4),
                           next(1), next(0)};
        QTest::newRow("when full, one checked sooner takes the place of the last") << std::vector{
            join("A", 9, 1), join("B", 9, 2), next(1), next(2), join("A", 2, 3), join("B", 2, 4),
            // A is refused, which counts as a turn: it now goes after B. C has had
            // none, so it goes before both, in place of A's, which then has none.
            join("A", 2, 0), join("C", 2, 5, 3), join("B", 2, 0), next(5), next(4), next(0)};
        QTest::newRow("acquaintances need no room")
            << std::vector{join("A", 1, 1), join("A", 1, 0), join("A", 1, 2, 0, known),
                           join("B", 0, 0), next(2),         next(1)};
    }

    void checksComeInTheirOrder()
    {
        QFETCH(std::vector<Step>, steps);
        CheckOrder order;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            const QByteArray where = "step " + QByteArray::number(static_cast<qulonglong>(i));
            if (step.kind == Step::Next) {
                QVERIFY2(asNumber(order.next()) == step.ticket, where);
                continue;
            }
            const CheckOrder::Joined joined = order.join(step.peer, step.lane, step.room);
            QVERIFY2(asNumber(joined.ticket) == step.ticket, where);
            QVERIFY2(asNumber(joined.bumped) == step.bumped, where);
        }
        QVERIFY(order.empty());
    }

    void aTicketThatLeavesIsNotLetIn()
    {
        CheckOrder order;
        const auto first = order.join("A", Lane::Stranger, 9).ticket.value();
        const auto second = order.join("A", Lane::Stranger, 9).ticket.value();
        QVERIFY(order.leave(first));
        QVERIFY(!order.leave(first));
        QCOMPARE(order.next(), second);
        QVERIFY(order.empty());
    }

    /// One check at once that takes 100 ms, and 250 ms to wait: two strangers may wait.
    void aSignInWaitsOnlyAsLongAsItMay()
    {
        CheckQueue queue({.atOnce = 1, .longestWait = 250ms}, [] { return 100ms; });
        std::optional<CheckQueue::Turn> held = queue.take("A", Lane::Stranger);
        QVERIFY(held);

        // Each holds its turn, if it gets one, for `hold`.
        const auto waitFor = [&](const char* peer, Lane lane, CheckQueue::Clock::duration hold) {
            return std::async(std::launch::async, [&queue, peer, lane, hold] {
                const auto began = CheckQueue::Clock::now();
                const std::optional<CheckQueue::Turn> turn = queue.take(peer, lane);
                const auto waited = CheckQueue::Clock::now() - began;
                if (turn)
                    std::this_thread::sleep_for(hold);
                return std::pair(turn.has_value(), waited);
            });
        };
        auto strangerA = waitFor("A", Lane::Stranger, 0ms);
        std::this_thread::sleep_for(20ms);
        auto strangerB = waitFor("B", Lane::Stranger, 0ms);
        std::this_thread::sleep_for(20ms);
        // Full: a third from A is refused at once, and so is a second from B, since neither
        // would be checked before the last of those waiting.
        const auto began = CheckQueue::Clock::now();
        QVERIFY(!queue.take("A", Lane::Stranger));
        QVERIFY(!queue.take("B", Lane::Stranger));
        QVERIFY(CheckQueue::Clock::now() - began < 50ms);

        auto acquaintance = waitFor("D", Lane::Acquaintance, 300ms);
        std::this_thread::sleep_for(20ms);
        held.reset();
        // The acquaintance goes first, and holds the turn for longer than the strangers may wait.
        const auto [known, knownWait] = acquaintance.get();
        QVERIFY(known);
        QVERIFY(knownWait < 200ms);
        const auto [a, aWait] = strangerA.get();
        const auto [b, bWait] = strangerB.get();
        QVERIFY(!a && !b);
        QVERIFY(aWait >= 240ms && bWait >= 240ms);
        QVERIFY(aWait < 400ms && bWait < 400ms);
    }

    void strangersLeaveOneCheckForAcquaintances()
    {
        CheckQueue queue({.atOnce = 2, .longestWait = 300ms}, [] { return 100ms; });
        const std::optional<CheckQueue::Turn> stranger = queue.take("A", Lane::Stranger);
        QVERIFY(stranger);
        auto waiting = std::async(std::launch::async,
                                  [&queue] { return queue.take("B", Lane::Stranger).has_value(); });
        std::this_thread::sleep_for(20ms);
        const auto began = CheckQueue::Clock::now();
        QVERIFY(queue.take("C", Lane::Acquaintance));
        QVERIFY(CheckQueue::Clock::now() - began < 50ms);
        QVERIFY(!waiting.get());
    }

    void aResetPasswordLetsItsOwnerTryFromAnAddressThatHasTriedTooMany()
    {
        Throttle throttle;
        QDateTime now(QDate(2025, 3, 12), QTime(10, 0));
        const QString owner = Throttle::key(1, "MSMITH");
        for (int i = 0; i < Throttle::wrongPasswordPace.burst; ++i)
            QVERIFY(throttle.admit(Throttle::key(1, QString("T%1").arg(i)), "old", "A", now));
        QVERIFY(!throttle.admit(owner, "old", "A", now));

        // The stored password is new: the owner may try a few times, others are as they were.
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            QVERIFY(throttle.admit(owner, "new", "A", now));
        QVERIFY(!throttle.admit(owner, "new", "A", now));
        QVERIFY(!throttle.admit(Throttle::key(1, "T0"), "old", "A", now));
        throttle.forgive(owner, "A");
        QVERIFY(throttle.admit(owner, "new", "A", now));

        // Only while the change is recent.
        const QString other = Throttle::key(1, "JJONES");
        QVERIFY(!throttle.admit(other, "old", "A", now));
        throttle.forgiveEverywhere(other, now);
        QVERIFY(throttle.admit(other, "newer", "A", now));
        now = now.addSecs(3600 + 60 * 30);
        for (int i = 0; i < Throttle::wrongPasswordPace.burst; ++i)
            static_cast<void>(throttle.admit(Throttle::key(2, QString::number(i)), "x", "A", now));
        QVERIFY(!throttle.admit(other, "newer", "A", now));
    }

    void anAttemptThatWasNeverCheckedCountsForNothing()
    {
        Throttle throttle;
        const QDateTime now(QDate(2025, 3, 12), QTime(10, 0));
        const QString account = Throttle::key(1, "ANN");
        for (int i = 0; i < 3 * Throttle::wrongPasswordPace.burst; ++i) {
            QVERIFY(throttle.admit(account, "stored", "A", now));
            throttle.withdraw(account, "A");
        }
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            QVERIFY(throttle.admit(account, "stored", "A", now));
        QVERIFY(!throttle.admit(account, "stored", "A", now));
    }
};

QTEST_APPLESS_MAIN(SignInRulesTest)
#include "signinrules_test.moc"
