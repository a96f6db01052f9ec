#include "server/http/doorkeeper.h"
#include "server/http/framing.h"
#include "server/http/handshakelog.h"
#include "server/http/requesttime.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace orv::server;
using namespace std::chrono_literals;

namespace {

/// A file for the doorkeeper to hold or close, as it would a connection.
int anyFile()
{
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

/// The received bytes of each connection that an address holds; -1 for one already asked to end.
using Holdings = QList<QList<int>>;

} // namespace

class ConnectionRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aRequestKeepsItsPlaceWhileItKeepsComing_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("nothing yet") << qint64{0} << 2000;
        QTest::newRow("a small form") << qint64{2048} << 4000;
        QTest::newRow("a large form") << qint64{24 * 1024} << 15000;
    }
    void aRequestKeepsItsPlaceWhileItKeepsComing()
    {
        QFETCH(qint64, received);
        QFETCH(int, milliseconds);
        constexpr RequestTime limits{.grace = 2s, .leastRate = 1024, .longest = 15s};
        QCOMPARE(limits.allowed(received).count(), milliseconds);
    }

    void aBodyEndsBeyondDoubt_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QStringList>("codings");
        QTest::addColumn<bool>("clear");
        const auto row = [](const char* name, bool post, const QStringList& lengths,
                            const QStringList& codings, bool clear) {
            QTest::newRow(name) << post << lengths << codings << clear;
        };
        row("a page", false, {}, {}, true);
        row("a post of no length", true, {}, {}, false);
        row("one", true, {"42"}, {}, true);
        row("padded", true, {" 42\t"}, {}, true);
        row("the same twice", true, {"42", "42"}, {}, true);
        row("the same as a list", true, {"42, 42"}, {}, true);
        row("two lengths", true, {"42", "43"}, {}, false);
        row("two in a list", true, {"42,7"}, {}, false);
        row("a page with two lengths", false, {"0", "1"}, {}, false);
        row("negative", true, {"-1"}, {}, false);
        row("signed", true, {"+42"}, {}, false);
        row("a word", true, {"ten"}, {}, false);
        row("hexadecimal", true, {"0x2a"}, {}, false);
        row("a list ending in a comma", true, {"42,"}, {}, false);
        row("past any body", true, {"1234567890123456789"}, {}, false);
        row("in chunks", true, {}, {"chunked"}, true);
        row("in chunks, in capitals and padded", true, {}, {" Chunked "}, true);
        row("in chunks and of a length", true, {"42"}, {"chunked"}, false);
        row("in another coding", true, {}, {"gzip"}, false);
        row("in another coding and of a length", true, {"42"}, {"identity"}, false);
        row("compressed, then in chunks", true, {}, {"gzip, chunked"}, false);
        row("in chunks of chunks", true, {}, {"chunked", "chunked"}, false);
        row("a page in another coding", false, {}, {"gzip"}, false);
    }
    void aBodyEndsBeyondDoubt()
    {
        QFETCH(bool, post);
        QFETCH(QStringList, lengths);
        QFETCH(QStringList, codings);
        QFETCH(bool, clear);
        Framing framing{.post = post};
        for (const QString& length : lengths)
            framing.lengths.push_back(length.toStdString());
        for (const QString& coding : codings)
            framing.codings.push_back(coding.toStdString());
        QCOMPARE(isFramedClearly(framing), clear);
    }

    void aFailedHandshakeIsLoggedOnceAMinuteForEachAddress()
    {
        HandshakeLog log;
        const HandshakeLog::Clock::time_point start{};
        QVERIFY(log.admits("10.0.0.7", start));
        QVERIFY(!log.admits("10.0.0.7", start + 59s));
        QVERIFY(log.admits("10.0.0.8", start + 59s));
        QVERIFY(log.admits("10.0.0.7", start + 60s));
        QVERIFY(!log.admits("10.0.0.8", start + 90s));
        QVERIFY(log.admits("10.0.0.8", start + 200s));
        QVERIFY(log.admits("10.0.0.7", start + 200s));
        QVERIFY(!log.admits("10.0.0.7", start + 201s));
    }

    void aClientThatDidNotTrustTheCertificateIsToldOfOnlyIfItDoesNotSucceedSoon()
    {
        using Addresses = std::vector<std::string>;
        HandshakeLog log;
        const HandshakeLog::Clock::time_point start{};
        // The app's page view: it fails, asks the app and connects again at once, while a further
        // connection that it had begun fails as the first did.
        log.untrusted("10.0.0.7", start);
        log.succeeded("10.0.0.7", start + 1s);
        log.untrusted("10.0.0.7", start + 2s);
        // A browser that does not trust the certificate, and gives up; it fails twice.
        log.untrusted("10.0.0.8", start + 1s);
        log.untrusted("10.0.0.8", start + 5s);
        QCOMPARE(log.unretried(start + 10s), Addresses{});
        QCOMPARE(log.unretried(start + 11s), Addresses{"10.0.0.8"});
        QCOMPARE(log.unretried(start + 60s), Addresses{});
        // One that succeeds only after the wait is told of all the same.
        log.untrusted("10.0.0.9", start + 60s);
        QCOMPARE(log.unretried(start + 70s), Addresses{"10.0.0.9"});
        log.succeeded("10.0.0.9", start + 71s);
        QCOMPARE(log.unretried(start + 90s), Addresses{});
        // A success long before is no excuse.
        log.untrusted("10.0.0.7", start + 90s);
        QCOMPARE(log.unretried(start + 100s), Addresses{"10.0.0.7"});
    }

    void theAddressThatHoldsMostMakesRoom_data()
    {
        QTest::addColumn<Holdings>("holdings");
        QTest::addColumn<int>("newcomer");
        // The address and the connection that are asked to end, or -1.
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("connection");
        QTest::newRow("whichever state it is in")
            << Holdings{{50, 30, 70, 90}, {10, 0}, {0, 0}} << 3 << 0 << 1;
        QTest::newRow("waiting for a request first")
            << Holdings{{50, 30, 70, 0}, {10, 0}, {0, 0}} << 3 << 0 << 3;
        QTest::newRow("one asked already is not counted")
            << Holdings{{-1, -1, 5, 1}, {10, 20, 30}, {0}} << 3 << 1 << 0;
        QTest::newRow("nor asked again")
            << Holdings{{-1, 5, 9, 7}, {10, 20}, {0, 0}} << 3 << 0 << 1;
        QTest::newRow("none holds two more than the newcomer")
            << Holdings{{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}} << 8 << -1 << -1;
        QTest::newRow("a newcomer that holds some already")
            << Holdings{{1, 2, 3, 4}, {1, 2}, {1, 2}} << 1 << 0 << 0;
        QTest::newRow("a newcomer that holds its share waits for its own")
            << Holdings{{1, 2, 3, 4}, {1, 2, 3, 4}} << 1 << -1 << -1;
    }
    void theAddressThatHoldsMostMakesRoom()
    {
        QFETCH(Holdings, holdings);
        QFETCH(int, newcomer);
        QFETCH(int, address);
        QFETCH(int, connection);
        std::vector<std::vector<Doorkeeper::Turn>> served(holdings.size());
        {
            Doorkeeper door(
                {.servedPerAddress = 4, .servedInAll = 8, .waiting = 10, .longestWait = 1h});
            for (qsizetype from = 0; from < holdings.size(); ++from) {
                for (const int received : holdings[from]) {
                    std::optional<Doorkeeper::Turn> turn =
                        door.enter(anyFile(), "10.0.0." + std::to_string(from));
                    QVERIFY(turn);
                    turn->hold->yield = received < 0;
                    turn->hold->received = std::max(received, 0);
                    served[from].push_back(*turn);
                }
            }
            QVERIFY(!door.enter(anyFile(), "10.0.0." + std::to_string(newcomer)));
            for (std::size_t from = 0; from < served.size(); ++from) {
                for (std::size_t i = 0; i < served[from].size(); ++i) {
                    const bool asked =
                        served[from][i].hold->yield && holdings[qsizetype(from)][qsizetype(i)] >= 0;
                    QCOMPARE(asked, int(from) == address && int(i) == connection);
                }
            }
        }
        for (const auto& turns : served) {
            for (const Doorkeeper::Turn& turn : turns)
                close(turn.socket);
        }
    }

    void aConnectionThatOnlyWaitsToAnswerGivesItsPlaceToAnother()
    {
        Doorkeeper door({.servedPerAddress = 2,
                         .servedInAll = 2,
                         .waiting = 10,
                         .longestWait = 1h,
                         .asidePerAddress = 1,
                         .asideInAll = 2});
        const std::optional<Doorkeeper::Turn> first = door.enter(anyFile(), "10.0.0.1");
        const std::optional<Doorkeeper::Turn> second = door.enter(anyFile(), "10.0.0.1");
        QVERIFY(first && second);
        const int waiting = anyFile();
        QVERIFY(!door.enter(waiting, "10.0.0.2"));

        // Its place goes to the one that waits, to be served on another thread.
        const Doorkeeper::Aside aside = door.standAside(*first);
        QVERIFY(aside.granted && aside.next);
        QCOMPARE(aside.next->socket, waiting);
        QCOMPARE(aside.next->address, "10.0.0.2");
        // No more than one of each address stands aside, nor one twice.
        QVERIFY(!door.standAside(*second).granted);
        QVERIFY(!door.standAside(*first).granted);

        // Once it ends, it gives up no place, since it held none: the next waits for one.
        const int third = anyFile();
        QVERIFY(!door.enter(third, "10.0.0.3"));
        QVERIFY(!door.leave(*first));
        const std::optional<Doorkeeper::Turn> admitted = door.leave(*second);
        QVERIFY(admitted);
        QCOMPARE(admitted->socket, third);
        QVERIFY(door.standAside(*aside.next).granted);
        QVERIFY(!door.leave(*aside.next));
        QVERIFY(!door.leave(*admitted));
        for (const int socket : {first->socket, second->socket, waiting, third})
            close(socket);
    }

    void aConnectionThatHasAnsweredIsServedOnWhereThereIsRoom()
    {
        Doorkeeper door({.servedPerAddress = 1,
                         .servedInAll = 2,
                         .waiting = 10,
                         .longestWait = 1h,
                         .asidePerAddress = 1,
                         .asideInAll = 2});
        const std::optional<Doorkeeper::Turn> one = door.enter(anyFile(), "10.0.0.1");
        const std::optional<Doorkeeper::Turn> other = door.enter(anyFile(), "10.0.0.2");
        QVERIFY(one && other);
        // This one waits for its own address's connection to end, and needs no other place.
        const int own = anyFile();
        QVERIFY(!door.enter(own, "10.0.0.2"));
        QVERIFY(door.standAside(*one).granted);
        QVERIFY(door.comeBack(*one));
        // Nor is one that never stood aside turned away.
        QVERIFY(door.comeBack(*other));

        // With no place left, it is to end, and frees none.
        QVERIFY(door.standAside(*one).granted);
        const std::optional<Doorkeeper::Turn> third = door.enter(anyFile(), "10.0.0.3");
        QVERIFY(third);
        QVERIFY(!door.comeBack(*one));
        QVERIFY(!door.leave(*one));
        const std::optional<Doorkeeper::Turn> next = door.leave(*other);
        QVERIFY(next && next->socket == own);
        QVERIFY(!door.leave(*next));
        QVERIFY(!door.leave(*third));
        for (const int socket : {one->socket, other->socket, own, third->socket})
            close(socket);
    }
};

QTEST_GUILESS_MAIN(ConnectionRulesTest)
#include "connectionrules_test.moc"
