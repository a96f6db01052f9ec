#include "tests/server/testserver.h"

#include "bank/bankrecord.h"
#include "common/rollingtoken.h"
#include "server/storage/earlierwordings.h"
#include "server/storage/markbook.h"
#include "server/storage/progress.h"

#include <QTest>

#include <algorithm>

using namespace orv;
using namespace orv::server;

namespace {

constexpr ActivityKind matching = ActivityKind::Matching;
constexpr int reworded = 267;
constexpr int other = 270; ///< of the same topic

/// The record as it was worded before.
BankRecord asItWas(int activitynum)
{
    BankRecord record = *bankRecord(matching, activitynum);
    const auto wording = std::ranges::find_if(earlierWordings(), [&](const EarlierWording& each) {
        return each.kind == matching && each.activitynum == activitynum;
    });
    record.key = wording->key.toString();
    return record;
}

/// Saves a matching mark as the app does, with the document that it holds.
void save(TestServer& server, int activitynum, int mark, MarkBook document)
{
    document.set(*bankRecord(matching, activitynum), mark);
    User& ann = server.ann;
    ann.seed = server.post(ann, path::saveActivity,
                           {{"questiontosave", "4"},
                            {"jsonfeed", document.toJson()},
                            {"activitynum", QString::number(activitynum)},
                            {"scoring", QString::number(mark)},
                            {"token123", RollingToken(ann.token, ann.seed).text()}});
    QVERIFY(ann.seed != "false");
}

/// Ann's line in the class analysis of matching in the record's topic.
QString analysisOfAnn(TestServer& server)
{
    const QString page = server.read(server.teacher, page::classAnalysis,
                                     {{"yeargroup", "10"},
                                      {"classname", "10A"},
                                      {"activity", "4"},
                                      {"chosenbook", bankRecord(matching, reworded)->topic}});
    return page.mid(page.indexOf("ANN 10A")).section(u' ', 0, 3);
}

} // namespace

class ServerWordingsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEarlierWordingNamesOneRecord()
    {
        QVERIFY(!earlierWordings().empty());
        for (const EarlierWording& wording : earlierWordings()) {
            const BankRecord* record = bankRecord(wording.kind, wording.activitynum);
            const QString where =
                QString("%1 %2").arg(number(wording.kind)).arg(wording.activitynum);
            QVERIFY2(record, qPrintable(where + " is in no bank"));
            // Were it any record's present key, that record's marks would go to another.
            for (const BankRecord& each : bankTable(wording.kind))
                QVERIFY2(each.key != wording.key, qPrintable(where + " is worded as it is now"));
            QCOMPARE(std::ranges::count_if(earlierWordings(),
                                           [&](const EarlierWording& other) {
                                               return other.kind == wording.kind
                                                      && other.key == wording.key;
                                           }),
                     1);
        }
    }

    void aMarkSavedUnderEarlierWordsStaysTheRecords()
    {
        TestServer server;
        // As the release before the rewording stored it: the old words, and the mark by record.
        MarkBook before(matching);
        before.set(asItWas(reworded), 1);
        StoredProgress stored(before);
        RecordMarks marks;
        marks.set(reworded, 1);
        stored.marks = marks.bytes();
        server.services.database.write(
            [&](Sql& sql) { progress::store(sql, server.ann.id, matching, stored); });
        QCOMPARE(analysisOfAnn(server), "ANN 10A 1 100%");

        // The next sign-in gives the mark under the present words as well as the old ones.
        const MarkBook given =
            MarkBook::fromJson(matching, server.signIn("ANN")["datajson4"].text());
        QCOMPARE(given.byRecord().of(reworded), 1);
        QVERIFY(given.holds(asItWas(reworded)));

        // A device that knows the record only as never attempted saves another of the topic.
        MarkBook device = before;
        device.set(*bankRecord(matching, reworded), neverAttempted);
        save(server, other, 0, device);
        QCOMPARE(analysisOfAnn(server), "ANN 10A 2 50%");

        // Once answered under the present words, that mark is the one that counts.
        MarkBook app = given;
        save(server, reworded, 0, app);
        QCOMPARE(analysisOfAnn(server), "ANN 10A 2 0%");
        app.set(*bankRecord(matching, reworded), 0);
        save(server, other, 1, app);
        QCOMPARE(analysisOfAnn(server), "ANN 10A 2 50%");
    }
};

QTEST_GUILESS_MAIN(ServerWordingsTest)
#include "serverwordings_test.moc"
