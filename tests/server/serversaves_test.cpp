/*
 * Drives the server as students' devices and a teacher would, through saves, repeated sign-ins and
 * scoreboards, and checks which marks, points and documents it keeps. Most tests make a few saves
 * through TestServer, each answered with the seed that the next token is built from, and then read
 * the result back through marks() or points(). Three others use the database directly from several
 * threads, to bound the length of its log, the wait of a writer and the reach of a failed change.
 * Each test builds its own server or database file, so none depends on another having run.
 */
#include "tests/server/testserver.h"

#include "bank/bankrecord.h"
#include "common/rollingtoken.h"
#include "server/failure.h"
#include "server/storage/markbook.h"
#include "server/storage/schools.h"

#include <QElapsedTimer>
#include <QTest>

using namespace orv;
using namespace orv::server;

namespace {

/// Ann's marks for true-or-false records 1 to 4, as her next sign-in gives them.
QString marks(TestServer& server)
{
    // A sign-in gives the bare text 2000 when no document is stored, which is no list of marks, so
    // it is read as an empty one.
    const QString json = server.signIn("ANN")["datajson2"].text();
    const RecordMarks held =
        MarkBook::fromJson(ActivityKind::TrueOrFalse, json == "2000" ? "[]" : json).byRecord();
    QString text;
    // One character for each record: after a 0 for record 1 and a 1 for record 2 the text is
    // "01--". The test is for a mark being present, so a mark of 0 prints as 0 and not as a dash.
    for (int record = 1; record <= 4; ++record)
        text += held.of(record) ? QString::number(*held.of(record)) : "-";
    return text;
}

/// Ann's current points, all points and achievement.
QString points(TestServer& server)
{
    // Takes the first row of the class, so Ann has to be listed ahead of her classmates.
    const LooseValue ann =
        server
            .ask(server.teacher, path::staffScoreboard, {{"yeargroup", "10"}, {"classname", "10A"}})
            .elements()
            .at(0);
    return ann["score"].text() + ' ' + ann["totalscore"].text() + ' '
           + ann["achievementscore"].text();
}

} // namespace

class ServerSavesTest : public QObject
{
    Q_OBJECT

private slots:
    void savesEarnPointsAndTheWeekStartsOnMonday()
    {
        TestServer server;
        server.save(server.ann, 1, 1);
        server.save(server.ann, 2, 1, {{1, 1}});
        server.save(server.ann, 1, 0, {{2, 1}});
        QCOMPARE(marks(server), "01--");
        server.now = server.now.addDays(4);
        // All three saves earned a point, the one marked 0 included. The achievement is 1 because
        // record 1 went from right to wrong, which leaves only record 2 right.
        QCOMPARE(points(server), "3 3 1");
        server.now = server.now.addDays(1);
        // The fifth day empties the current points alone; all points and achievement carry over.
        QCOMPARE(points(server), "0 3 1");
        server.save(server.ann, 3, 1);
        QCOMPARE(points(server), "1 4 2");

        const LooseValue board = server.ask(server.ben, path::studentScoreboard);
        QCOMPARE(column(board, "username") + ", " + column(board, "match"), "ANN BEN, 0 1");
    }

    void pointsComeNoFasterThanAnswersButEverySaveIsKept()
    {
        TestServer server;
        for (int record = 1; record <= 4; ++record)
            server.save(server.ann, record, 1, {});
        // A script's burst: every document is stored, and the points stop at the pace.
        for (int i = 0; i < 40; ++i)
            QVERIFY(server.save(server.ann, 1 + i % 4, i % 2) != "false");
        QCOMPARE(marks(server), "0101");
        // The 44 saves so far share one moment of the server's clock and earn 20 points. Records 2
        // and 4 end up right, hence the achievement of 2.
        QCOMPARE(points(server), "20 20 2");
        server.now = server.now.addSecs(5);
        for (int i = 0; i < 10; ++i)
            server.save(server.ann, 1, 1);
        // Five seconds allow five more points, so half of these ten saves go unpaid. Record 1 is
        // right again, which makes the achievement 3.
        QCOMPARE(points(server), "25 25 3");
        // The pace is kept for each student: Ben still earns his point while Ann has used up hers.
        QCOMPARE(server.save(server.ben, 1, 1) != "false", true);
        QCOMPARE(column(server.ask(server.ben, path::studentScoreboard), "totalscore"), "25 1");
    }

    void aLostReplyIsRepeatedAndPaidOnce()
    {
        TestServer server;
        // Keeps the seed from before the first save, so that a copy can send it again as a device
        // does when the reply never arrived.
        const User atSignIn = server.ann;
        const QString lost = server.save(server.ann, 1, 1);

        User retry = atSignIn;
        QCOMPARE(server.save(retry, 1, 1), lost);
        QCOMPARE(points(server), "1 1 1");
        retry = atSignIn;
        // The same old seed with a different record gets the same reply, yet this mark is new, so
        // it is stored and earns its point.
        QCOMPARE(server.save(retry, 2, 1), lost);
        QCOMPARE(points(server), "2 2 2");

        // This save uses the seed from the repeated reply and moves the server on, which puts the
        // seed from the sign-in two steps behind. From then on that one is refused, and record 4
        // stays unmarked.
        QVERIFY(server.save(retry, 3, 1) != "false");
        retry = atSignIn;
        QCOMPARE(server.save(retry, 4, 1), "false");
        server.ben.seed.clear();
        QCOMPARE(server.save(server.ben, 1, 1), "false");
        QCOMPARE(marks(server), "111-");
    }

    void aSecondDeviceErasesNothing()
    {
        TestServer server;
        server.save(server.ann, 3, 0);
        User tablet = server.again(server.ann);
        server.save(server.ann, 3, 1, {{1, 1}, {2, 1}});
        // It lacks 1, has 2 as never attempted, and still has the old mark for 3.
        server.save(tablet, 4, 1, {{2, neverAttempted}, {3, 0}});
        QCOMPARE(marks(server), "1111");
        // The record being answered counts even from a device that is behind; only the rest of its
        // document gives way to what is stored.
        server.save(tablet, 2, 0);
        QCOMPARE(marks(server), "1011");
    }

    void aDeviceFallsBehindOnlyWhenAnotherSaves()
    {
        TestServer server;
        User tablet = server.again(server.ann);
        // Its own saves leave a device current, so what it sends of its earlier marks counts.
        server.save(server.ann, 1, 1);
        server.save(server.ann, 2, 1, {{1, 0}});
        QCOMPARE(marks(server), "01--");
        // The tablet signed in before those saves, so its mark for 1 is older than the stored one.
        server.save(tablet, 3, 1, {{1, 1}});
        // Sent twice because the tablet's own save must not make it count as current: its old mark
        // for 1 loses again.
        server.save(tablet, 4, 1, {{1, 1}});
        QCOMPARE(marks(server), "0111");
        // The phone signs in after all those saves, so its document is current and its 1 for
        // record 1 replaces the stored 0.
        User phone = server.again(server.ann);
        server.save(phone, 2, 0, {{1, 1}});
        QCOMPARE(marks(server), "1011");
    }

    void clearedProgressDoesNotComeBackFromADevice()
    {
        TestServer server;
        server.save(server.ann, 1, 1);
        QCOMPARE(server.adminJob(1), "true");
        // The document still carries the mark for record 1 from before the clearing. Only the
        // record answered now may be stored.
        server.save(server.ann, 2, 1, {{1, 1}});
        QCOMPARE(marks(server), "-1--");
    }

    void documents_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("kept");
        // Topics and titles outside the bank are kept, while the shape is made regular: an object
        // with numbered members becomes a list, the score "7" a number and the string "[]" an
        // empty list.
        QTest::newRow("unknown to this bank")
            << R"([{"topic":"A+B","data":{"0":{"title":"100% ’s ","score":"7"}}},{"topic":"C","data":"[]"}])"
            << R"([{"topic":"A+B","data":[{"title":"100% ’s ","score":7}]},{"topic":"C","data":[]}])";
        QTest::newRow("impossible mark")
            << R"([{"topic":"A","data":[{"title":"x","score":1e99}]}])"
            << R"([{"topic":"A","data":[{"title":"x","score":2000}]}])";
        QTest::newRow("cut short") << R"([{"topic":"A","data":[)"
                                   << "2000";
        QTest::newRow("no list") << "7"
                                 << "2000";
        // Lists nested 50,000 deep, which must be refused without exhausting the stack.
        QTest::newRow("bottomless") << QString(50'000, u'[') + QString(50'000, u']') << "2000";
        // Builds one flat object with members "0" to "49999", so that size alone, without depth,
        // is what gets it refused.
        QStringList members;
        while (members.size() < 50'000)
            members << QString(R"("%1":0)").arg(members.size());
        QTest::newRow("endless object") << "[{" + members.join(u',') + "}]"
                                        << "2000";
    }

    void documents()
    {
        QFETCH(QString, sent);
        QFETCH(QString, kept);
        TestServer server;
        // Posts the text directly, since it has to reach the server exactly as written, broken
        // JSON included.
        const QString reply =
            server.post(server.ann, path::saveActivity,
                        {{"questiontosave", "1"},
                         {"jsonfeed", sent},
                         {"activitynum", "999"},
                         {"scoring", "7"},
                         {"token123", RollingToken(server.ann.token, server.ann.seed).text()}});
        // A refused document must leave nothing behind: the reply is false in just those cases
        // where the next sign-in gives 2000.
        QCOMPARE(reply == "false", kept == "2000");
        QCOMPARE(server.signIn("ANN")["datajson1"].text(), kept);
    }

    void theWriteAheadLogStaysSmallUnderSteadyLoad()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("load.db");
        // Creates an empty file, which SQLite accepts as a new database; the temporary closes it
        // again at the end of the statement.
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        Database database(file);
        database.write([](Sql& sql) { sql.script("CREATE TABLE load (page BLOB)"); });

        // Readers that overlap one another, as a school's devices do, each on its own snapshot.
        std::atomic<bool> writing = true;
        // Declared after the flag, so the threads are gone before it is. Futures from std::async
        // wait when destroyed, so leaving the test while the flag is still true would hang.
        std::vector<std::future<void>> readers;
        readers.reserve(6);
        for (int i = 0; i < 6; ++i) {
            readers.push_back(std::async(std::launch::async, [&] {
                while (writing) {
                    database.read([](Sql& sql) {
                        // The query comes before the sleep because SQLite takes the snapshot at
                        // the first read, and the sleep then holds it open.
                        static_cast<void>(sql.one("SELECT count(*) FROM load", {}, &Row::id));
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    });
                }
            }));
        }
        qint64 largest = 0;
        const QByteArray page(4000, 'x');
        for (int i = 0; i < 1500; ++i) {
            database.write([&](Sql& sql) {
                sql.run("INSERT INTO load VALUES (?)", {page});
                // Keeps the table near 50 rows, so that the log is what could grow: at i = 100 row
                // 101 goes in and rows below 50 go out.
                sql.run("DELETE FROM load WHERE rowid < ?", {qint64{i - 50}});
            });
            // Measured after every write, so the check sees the peak and not just the final
            // length.
            largest = std::max(largest, QFileInfo(file + "-wal").size());
        }
        writing = false;
        for (std::future<void>& reader : readers)
            reader.get();
        qInfo() << "largest log" << largest;
        QVERIFY2(largest <= 8 * 1024 * 1024, qPrintable(QString::number(largest)));
    }

    void aLongReadHoldsNoSaveBack()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("load.db");
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        Database database(file);
        database.write([](Sql& sql) { sql.script("CREATE TABLE load (page BLOB)"); });

        // One reader stays on its snapshot for seconds, as a backup of a large database does,
        // while the log passes the length at which the writer restarts it.
        std::promise<void> begun;
        std::atomic<bool> writing = true;
        std::future<void> reader = std::async(std::launch::async, [&] {
            database.read([&](Sql& sql) {
                static_cast<void>(sql.one("SELECT count(*) FROM load", {}, &Row::id));
                // Signalled only after the query, so the snapshot is already held when the first
                // write starts.
                begun.set_value();
                QElapsedTimer held;
                held.start();
                // The limit of three seconds ends the read even if a writer is waiting for it.
                // Such a wait then shows up as a slow save and fails the test, where it would
                // otherwise never end.
                while (writing && held.elapsed() < 3000)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            });
        });
        begun.get_future().wait();
        qint64 slowest = 0;
        const QByteArray page(4000, 'x');
        for (int i = 0; i < 1300; ++i) {
            QElapsedTimer saving;
            saving.start();
            database.write([&](Sql& sql) { sql.run("INSERT INTO load VALUES (?)", {page}); });
            // The slowest single save is what counts, as an average over 1300 would hide one long
            // wait.
            slowest = std::max(slowest, saving.elapsed());
        }
        writing = false;
        reader.get();
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
    }

    void aFailedChangeSparesThoseCommittedWithIt()
    {
        TestServer server;
        Database& database = server.services.database;
        // Declared after the server, so that if a check ends the test early the futures wait for
        // their threads while the database still exists.
        std::vector<std::future<void>> changes;
        changes.reserve(40);
        for (int i = 0; i < 40; ++i) {
            changes.push_back(std::async(std::launch::async, [&database, i] {
                database.write([i](Sql& sql) {
                    schools::add(sql, {0, QString("S%1").arg(i), "Name", 3, "hash"});
                    // Fails after the school was added, so an odd change has something to undo
                    // while even ones may be committing alongside it.
                    require(i % 2 == 0, "odd");
                });
            }));
        }
        // get() rethrows what the thread threw, so a refusal must reach the caller of its own
        // change and no other.
        for (int i = 0; std::future<void> & change : changes) {
            if (i % 2 == 0)
                change.get();
            else
                QVERIFY_THROWS_EXCEPTION(Refusal, change.get());
            const auto school = database.read(
                [&](Sql& sql) { return schools::withCode(sql, QString("S%1").arg(i)); });
            QCOMPARE(school.has_value(), i % 2 == 0);
            ++i;
        }
    }
};

QTEST_GUILESS_MAIN(ServerSavesTest)
#include "serversaves_test.moc"
