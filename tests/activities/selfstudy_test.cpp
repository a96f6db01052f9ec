/*
 * Plays the self-study activities through the app's screens against a demo server, and checks that
 * scores outlast a logout and a server that goes away. playRightly() answers what is on show,
 * finding the right record by the text on the screen, and captions() takes a snapshot of the
 * tiles. The tests compare such snapshots from before and after a round, an outage or a new
 * sign-in, so captions() is called with the chooser open.
 */
#include "tests/activities/student.h"

#include <algorithm>

using namespace orv;
using namespace orv::test;

namespace {

constexpr char topic[] = "Ecosystems";

const BankRecord& recordOnShow(TestApp& app, ActivityKind kind)
{
    // The order must follow number(kind), which counts from 1: kind number 2 reads
    // "trueorfalse/statement".
    static const QStringList keyTexts{"sortit/question/sortittitle",
                                      "trueorfalse/statement",
                                      "multiplechoice/question",
                                      "matching/adNumber1/definition",
                                      "doit/title",
                                      "doit2/title",
                                      "sequencing/sequencingtitle"};
    // The text on the screen is the only link to the record, so the activity must already be open,
    // on a record of the topic above.
    const QString key = app.text(keyTexts[number(kind) - 1]);
    return *std::ranges::find_if(bankTable(kind), [&](const BankRecord& record) {
        return record.topic == topic && record.key == key;
    });
}

void playRightly(TestApp& app, ActivityKind kind)
{
    const BankRecord& record = recordOnShow(app, kind);
    // The loop answers question 1 in any case, then goes on while the record has a next one: with
    // "question4" empty, it answers 1, 2 and 3 and stops.
    int question = 1;
    do {
        Student(app).answer(kind, record, true, question);
        app.wait(1100ms);
        // The button is tapped only if it is there after the wait, so the same loop serves panels
        // with and without it.
        if (app.shows("nextqu"))
            app.tap("nextqu");
    } while (!record["question" + QString::number(++question)].isEmpty());
}

// The captions come in the order of activityKinds. The last test picks one by number(kind) - 1, so
// that order must match the numbers.
QStringList captions(TestApp& app)
{
    QStringList texts;
    for (const ActivityKind kind : activityKinds)
        texts.append(app.text(tileOf(kind) + "/keytitle"));
    return texts;
}

} // namespace

class SelfStudyTest : public QObject
{
    Q_OBJECT

private slots:
    void aRoundOfEachKindOutlastsSigningOut()
    {
        // Bounds the records played in one round, so that a round whose "greatjob" does not appear
        // fails the test instead of running on for ever.
        constexpr int longestRound = 100;
        // Declared before the app, which holds a pointer to it, so that the app is destroyed
        // first.
        const DemoServer server;
        TestApp app({.server = &server});
        Student student(app);
        app.signIn(server.student());
        student.openTopic(topic);
        const QStringList before = captions(app);
        app.screenshot("chooser-scored");

        for (const ActivityKind kind : activityKinds) {
            student.openActivity(kind);
            for (int played = 0; !app.shows("greatjob"); ++played) {
                QVERIFY2(played < longestRound, qPrintable(traits(kind).panel));
                playRightly(app, kind);
                QVERIFY(!app.shows("connectionerror"));
            }
            app.tap("greatjob/submitbutton");
            student.leave(kind);
        }
        const QStringList after = captions(app);
        // Without this check the comparison after the new sign-in would also pass if no score had
        // changed at all.
        QVERIFY(after != before);

        app.logOut();
        app.signIn(server.student());
        student.openTopic(topic);
        QCOMPARE(captions(app), after);
    }

    void aRoundGoesOnAfterTheServerIsKilled()
    {
        constexpr auto kind = ActivityKind::MultipleChoice;
        DemoServer server;
        TestApp app({.server = &server});
        Student student(app);
        app.signIn(server.student());
        student.openTopic(topic);
        student.openActivity(kind);
        playRightly(app, kind);

        server.kill();
        // Read before the answer is given: an answer that cannot be saved must leave this same
        // question on show.
        const QString unsaved = app.text("multiplechoice/question");
        playRightly(app, kind);
        QVERIFY(app.shows("connectionerror"));
        QCOMPARE(app.text("multiplechoice/question"), unsaved);

        server.start();
        // The record is looked up again from the text still on the screen, so this answers the
        // unsaved question a second time, and the panel must now move on.
        playRightly(app, kind);
        QVERIFY(app.text("multiplechoice/question") != unsaved);
        // That answer may have completed the round, in which case "greatjob" has to be closed
        // before leaving.
        if (app.shows("greatjob"))
            app.tap("greatjob/submitbutton");
        student.leave(kind);
        const QStringList earned = captions(app);

        app.logOut();
        app.signIn(server.student());
        student.openTopic(topic);
        QCOMPARE(captions(app), earned);
    }

    void aTileCountsOnlyWhatTheServerHolds()
    {
        constexpr auto kind = ActivityKind::MultipleChoice;
        DemoServer server;
        TestApp app({.server = &server});
        app.use(StageDriver::Pointer::Touch);
        Student student(app);
        app.signIn(server.student());
        student.openTopic(topic);
        const QStringList before = captions(app);

        // Answered while the server is away: the tile does not count it.
        server.kill();
        // The topic was opened while the server still ran; the activity is opened and answered
        // without it.
        student.openActivity(kind);
        playRightly(app, kind);
        QVERIFY(app.shows("connectionerror"));
        student.leave(kind);
        QCOMPARE(captions(app), before);
        app.screenshot("chooser-unsaved");

        // Nor is it lost in silence at a logout.
        app.tap("logout");
        app.tap("logoutoptions/yesbutton", 1s);
        QVERIFY(app.shows("unsentanswers") && app.shows("takeatest"));
        // One call of playRightly() since the server was killed makes one unsent answer.
        QVERIFY(app.text("unsentanswers/message").startsWith("1 answer did not reach"));
        app.screenshot("logout-unsent");
        // Declining keeps the student signed in and the answer waiting, which the logout further
        // down depends on.
        app.tap("unsentanswers/nobutton");
        QVERIFY(!app.shows("unsentanswers") && app.shows("takeatest"));

        // Once the server is back, the logout sends it before it ends the sign-in.
        server.start();
        app.logOut();
        QVERIFY(!app.shows("unsentanswers") && app.shows("loginscreen"));
        app.signIn(server.student());
        student.openTopic(topic);
        // "Multiple choice - 3 / 29", or the label alone before any save of the topic.
        const auto scoreOn = [](const QString& caption) {
            // Counted from the end, the parts of "Multiple choice - 3 / 29" are "29", "/" and "3",
            // so this gives 3. A label alone has no number in that place, and toInt() then gives
            // 0.
            return caption.section(u' ', -3, -3).toInt();
        };
        const qsizetype tile = number(kind) - 1;
        // Exactly one more: the waiting answer was neither lost nor counted twice.
        QCOMPARE(scoreOn(captions(app)[tile]), scoreOn(before[tile]) + 1);
    }
};

QTEST_MAIN(SelfStudyTest)
#include "selfstudy_test.moc"
