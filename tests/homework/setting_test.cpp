/*
 * Checks how homework is set and withdrawn, first through the functions that build notes and
 * choices, then through the screens for recipients, design and preview. In the screen tests each
 * request waits until the test takes it and replies, so answers can come late, out of order or
 * malformed. pickClass leads to the student register, and openDesign goes on from there to a
 * design for one student; both need a teacher who has signed in. In the lists, row frame 2 means
 * picked and 1 not picked.
 */
#include "bank/questionbank.h"
#include "common/paths.h"
#include "homework/choices.h"
#include "homework/tasknotes.h"
#include "tests/activities/student.h"
#include "tests/homework/teacher.h"

using namespace orv;
using namespace orv::test;

namespace {

constexpr char twoClasses[] = R"([{"classname":"10A"},{"classname":"10B"}])";
// The first and the last are one account.
constexpr char fourStudents[] = R"([{"name":"AJONES","qmxid":11},{"name":"BKHAN","qmxid":"12"},
                                    {"name":"CLEE","qmxid":13},{"name":"AJONES2","qmxid":"11"}])";

const QString setnewtask = students + "/setnewtask";
const QString clearlastset = students + "/clearlastset";
const QString settask = "homeworkset2/settask";
const QString previewtask = "homeworkset2/previewtask";

QStringList valuesOf(const Choices& choices)
{
    QStringList values;
    for (const Choice& choice : choices)
        values.append(choice.value);
    return values;
}

// Both signs must agree: a button still fading in, with an opacity below 1, counts as unlit even
// if it is live.
bool isLit(TestApp& app, const QString& button)
{
    return app.item(button).opacity() == 1 && app.item(button).property("live").toBool();
}

/// Of a teacher who has signed in.
void pickClass(TestApp& app)
{
    openRecipients(app);
    // Each tap asks for the next list, so its request has to be answered before a row of that list
    // can be tapped.
    app.tapRow(years, "Year 10");
    app.network.take(path::classList).reply("var1", twoClasses);
    // The reply names only 10A and 10B; the row "ALL" is added by the app.
    app.tapRow(classes, "ALL");
    app.network.take(path::studentRegister).reply("var1", fourStudents);
    app.wait();
}

void openDesign(TestApp& app, std::span<const ActivityKind> kinds)
{
    pickClass(app);
    // The id of this student came as a string, so a task set from here is sent with the student
    // array ["12"].
    app.tapRow(students, "BKHAN");
    app.tap(setnewtask);
    design(app, kinds);
}

} // namespace

class SettingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function of the same name without "_data" once for each row here. The
    // columns are fetched by name, so their names and types must match on both sides.
    void aTaskCountsAsWithdrawnOnceItsNameIsGone_data()
    {
        QTest::addColumn<HomeworkTask>("ran");
        QTest::addColumn<HomeworkTask>("stillSet");
        QTest::addColumn<bool>("withdrawn");
        const HomeworkTaskItem a{"Matching", "9", "4"};
        const HomeworkTaskItem b{"Sort it!", "7", "5"};
        // It differs from b only in its empty last value. A task the server gave no name for
        // cannot be missed, so it does not count as withdrawn even when nothing is set any more.
        const HomeworkTaskItem unnamed{"Sort it!", "7", {}};
        QTest::newRow("still set") << HomeworkTask{b} << HomeworkTask{a, b} << false;
        QTest::newRow("gone") << HomeworkTask{b} << HomeworkTask{a} << true;
        // One missing task is enough, although the other one that ran is still set.
        QTest::newRow("one of a past run gone") << HomeworkTask{a, b} << HomeworkTask{b} << true;
        QTest::newRow("all gone") << HomeworkTask{a} << HomeworkTask{} << true;
        QTest::newRow("a server that names no task")
            << HomeworkTask{unnamed} << HomeworkTask{} << false;
        QTest::newRow("nothing run") << HomeworkTask{} << HomeworkTask{} << false;
    }

    void aTaskCountsAsWithdrawnOnceItsNameIsGone()
    {
        QFETCH(HomeworkTask, ran);
        QFETCH(HomeworkTask, stillSet);
        QFETCH(bool, withdrawn);
        QCOMPARE(anyWithdrawn(ran, stillSet), withdrawn);
    }

    void theNotesNameEachTaskAndCountItsStudents()
    {
        const QList<LastSet> two{{"Coasts · set 3 Dec 2026", 1}, {"Rivers · set 1 Dec 2026", 3}};
        // With nothing to withdraw there is no question at all, not a sentence with a gap in it.
        QCOMPARE(withdrawalQuestion({}), QString());
        QCOMPARE(withdrawalQuestion(two),
                 "This withdraws “Coasts · set 3 Dec 2026” from 1 student and “Rivers · set 1 Dec "
                 "2026” from 3 students. The marks already earned on them are kept.");
        // Only A is left of the three entries: B has no students and "x" is not an object.
        QCOMPARE(lastSetsOf(LooseValue::parse(
                                R"([{"name":"A","students":2},{"name":"B","students":0},"x"])"))
                     .size(),
                 1);
        QCOMPARE(taskSetNote({{"Matching", "9"}}, 1), "1 question (Matching) set for 1 student.");

        // A withdrawal without a name or a time is not told of.
        const QList<Withdrawal> told = withdrawalsOf(LooseValue::parse(
            R"([{"name":"Coasts · set 3 Dec 2026","at":"2026-12-04T08:15:00Z"},
                {"name":"","at":"2026-12-04T08:15:00Z"},{"name":"Tundra","at":"soon"},
                {"name":"Rivers · set 1 Dec 2026","at":"2026-12-05T16:40:00Z"}])"));
        QCOMPARE(told.size(), 2);
        // A reply that is not a list gives no withdrawals.
        QCOMPARE(withdrawalsOf(LooseValue::parse("\"2000\"")).size(), 0);
        // These times are built as local ones, so the hours expected in the note hold in whatever
        // time zone the test runs.
        const QList<Withdrawal> local{{"Coasts", QDateTime(QDate(2026, 12, 4), QTime(8, 15))},
                                      {"Rivers", QDateTime(QDate(2026, 12, 5), QTime(16, 40))}};
        QCOMPARE(withdrawalsNote(local, true),
                 "Your teacher withdrew “Coasts” on 4 December at 08:15 and “Rivers” on 5 December "
                 "at 16:40, so they are offered no more. Your answers to them still count as "
                 "practice, and their marks stay in Homework results. Homework task now opens the "
                 "newest task still set for you.");
        QCOMPARE(withdrawalsNote({}, false), QString());
    }

    void theMembershipDecidesTheYearGroups()
    {
        // The membership is a double, and a value between two kinds, such as 3.5, offers no year
        // groups, just as 0 does.
        const std::pair<double, QString> cases[] = {
            {0, ""},
            {1, "1 2 3 4 5 6 7 8 9 10 11"},
            {2, "1 2 3 4 5 6"},
            {3, "7 8 9 10 11 12 13"},
            {4, "7 8 9 10 11"},
            {5, "12 13"},
            {6, "1 2 3 4 5 6 7 8 9 10 11 12 13"},
            {7, "1 2 3 4 5 6 7 8 9 10 11 12 13"},
            {3.5, ""},
        };
        for (const auto& [membership, expected] : cases)
            QCOMPARE(valuesOf(yearChoices(membership)).join(' '), expected);
    }

    void onlyWhatIsSwitchedOnIsOffered()
    {
        AvailableLists lists;
        // The ids come as numbers and as strings, and 7 comes in both forms.
        lists[ActivityKind::SortIt] =
            LooseValue::parse(R"([{"title":7},{"title":12},{"title":10},{"title":"7"}])");
        lists[ActivityKind::TrueOrFalse] = LooseValue::parse(R"([{"title":24}])");
        QuestionBank bank;
        bank.receive(lists);

        QCOMPARE(valuesOf(topicChoices(bank)), QStringList{fullTopic});
        // Only the two kinds with something switched on appear, and not in the order in which they
        // were filled in above.
        QCOMPARE(valuesOf(activityChoices(bank, fullTopic)),
                 QStringList({"True or false", "Sort it!"}));
        // A tick needs both the activity and the id to match: the picked 10 belongs to Matching,
        // so the 10 of Sort it! stays unticked, while 12 is ticked.
        const Choices offered = questionChoices(bank, ActivityKind::SortIt, fullTopic,
                                                {{"Matching", "10"}, {"Sort it!", "12"}});
        // Four entries give three choices because 7 and "7" are one question.
        QCOMPARE(valuesOf(offered), QStringList({"10", "12", "7"}));
        QVERIFY(!offered[0].ticked && offered[1].ticked);
    }

    void eachListFollowsTheLatestSelection()
    {
        TestApp app;
        app.signInAsStaff();
        openRecipients(app);
        app.screenshot("recipients-years");
        app.tapRow(years, "Year 9");
        // This request is kept unanswered while the teacher moves on to Year 10. Its reply comes
        // last, and its class 9A must not replace 10A and 10B.
        const Posted overtaken = app.network.take(path::classList);
        app.tapRow(years, "Year 10");
        const Posted latest = app.network.take(path::classList);
        QCOMPARE(latest["yeargroup"], "10");
        latest.reply("var1", twoClasses);
        overtaken.reply("var1", R"([{"classname":"9A"}])");
        QCOMPARE(app.rowFrames(years), QList({1, 1, 1, 2, 1, 1, 1}));
        QCOMPARE(app.rowTexts(classes), QStringList({"ALL", "10A", "10B"}));

        app.tapRow(classes, "10A");
        app.tapRow(classes, "10B");
        // This answers the request for 10A, which the tap on 10B has overtaken, so its four
        // students must not appear.
        app.network.take(path::studentRegister).reply("var1", fourStudents);
        QVERIFY(app.rows(students).isEmpty());
        // The request for 10B is the current one, so its "false" is reported as an error and the
        // list stays empty.
        app.network.take(path::studentRegister).reply("var1", "false");
        QVERIFY(app.shows("connectionerror") && app.rows(students).isEmpty());

        app.tap("homeworkset1/control/alltasks");
        // The address carries 10B, the class picked last, even though its register failed to load.
        QCOMPARE(app.webView.page(),
                 QString(page::allTaskResults)
                     + "?chosenyeargroup=10&userid=U42&classname=10B&schoolid=7");
        app.tap("closewebviewview", 3s);

        // A tap on the year already picked takes the pick back: the lists that depend on it go,
        // and nothing is asked of the server.
        app.tapRow(years, "Year 10");
        QVERIFY(!app.shows(classes) && !app.shows(students) && !app.shows("homeworkset1/control"));
        QVERIFY(!app.rowFrames(years).contains(2) && app.network.isEmpty());
        app.tapRow(years, "Year 10");
        // An empty list is a proper answer, unlike "false": it leaves no classes and ends the
        // waiting notice.
        app.network.take(path::classList).reply("var1", "[]");
        app.wait();
        QVERIFY(app.rows(classes).isEmpty() && !app.shows("checkingdetails"));
        app.screenshot("recipients-no-classes");

        app.tap("homeworkset1/backtomenu");
        QVERIFY(!app.shows("homeworkset1"));
        app.tapRow(tasksList, 0);
        // Coming back starts afresh, with the years on show and no classes from the visit before.
        QVERIFY(app.shows(years) && !app.shows(classes));
    }

    void clearingNeedsStudentsAndTheServersWord()
    {
        TestApp app;
        app.signInAsStaff();
        pickClass(app);
        QVERIFY(!isLit(app, setnewtask) && !isLit(app, clearlastset));
        app.tap(students + "/selectall");
        QCOMPARE(app.rowFrames(students), QList({2, 2, 2, 2}));
        app.tap(students + "/deselectall");
        QVERIFY(!isLit(app, clearlastset));
        // Only two rows are tapped, but three end up picked: AJONES has the same account as
        // AJONES2 and is ticked along with it, which gives the frames 2, 1, 2, 2 below.
        app.tapRow(students, "CLEE");
        app.tapRow(students, "AJONES2");

        // The teacher is told first what would go, or that nothing would.
        const QString lastSet = R"([{"name":"Coasts · set 3 Dec 2026","students":2}])";
        // The three ways to fail are a plain refusal, an empty value and a reply that is not in
        // the expected form. None may lead to the question about withdrawing.
        for (const QByteArray refusal : {"var1=false", "var1=", "<html>"}) {
            app.tap(clearlastset);
            app.network.take(path::lastSetHomework).replyRaw(refusal);
            app.wait(1s);
            QVERIFY(app.shows("connectionerror") && !app.shows("withdrawtask"));
            // The error was still up a moment ago; this gives it time to go before the next round
            // taps the button again.
            app.wait(2s);
        }
        app.tap(clearlastset);
        // An empty list is not a refusal: it means that there is nothing to withdraw, so a note
        // says so and no request to clear follows.
        app.network.take(path::lastSetHomework).reply("var1", "[]");
        QVERIFY(app.shows("homeworknote") && !app.shows("withdrawtask"));
        QCOMPARE(app.text("homeworknote/message"), "None of these students has a task set.");
        app.tap("homeworknote/okbutton");
        QVERIFY(!app.shows("homeworknote") && app.network.isEmpty());

        app.tap(clearlastset);
        const Posted asked = app.network.take(path::lastSetHomework);
        // The ids go out in the order of the rows and in the form they came in, the number 11 and
        // the string "11" both included.
        QCOMPARE(asked.fields(),
                 QStringList({"schoolid=7", "userid=U42", R"(studentarray=[11,13,"11"])"}));
        asked.reply("var1", lastSet);
        QCOMPARE(app.text("withdrawtask/message"),
                 "This withdraws “Coasts · set 3 Dec 2026” from 2 students. The marks already "
                 "earned on it are kept.");
        app.screenshot("withdraw-ask");
        app.tap("withdrawtask/nobutton");
        // Saying no sends nothing and keeps the picked students, as the frames on the next line
        // show.
        QVERIFY(!app.shows("withdrawtask") && app.network.isEmpty());
        QCOMPARE(app.rowFrames(students), QList({2, 1, 2, 2}));

        // The same failures are now tried one step later, after the teacher has said yes. The
        // students must stay picked and no note may claim success, so that the teacher can try
        // again.
        for (const QByteArray refusal : {"var1=false", "var1=", "<html>"}) {
            app.tap(clearlastset);
            app.network.take(path::lastSetHomework).reply("var1", lastSet);
            app.tap("withdrawtask/yesbutton");
            app.network.take(path::clearHomework).replyRaw(refusal);
            app.wait(1s);
            QVERIFY(app.shows("connectionerror") && !app.shows("saving"));
            QVERIFY(!app.shows("homeworknote"));
            QCOMPARE(app.rowFrames(students), QList({2, 1, 2, 2}));
            app.wait(2s);
        }

        // The round that succeeds is done by touch, so both kinds of pointer go through the
        // question.
        app.use(StageDriver::Pointer::Touch);
        app.tap(clearlastset);
        app.network.take(path::lastSetHomework).reply("var1", lastSet);
        app.tap("withdrawtask/yesbutton");
        const Posted clear = app.network.take(path::clearHomework);
        QCOMPARE(clear.fields(),
                 QStringList({"schoolid=7", "userid=U42", R"(studentarray=[11,13,"11"])"}));
        clear.reply("var1", "true");
        // Only the server's "true" unticks the students, and with none picked the button goes out
        // as well.
        QVERIFY(!app.rowFrames(students).contains(2) && !isLit(app, clearlastset));
        QCOMPARE(app.text("homeworknote/title"), "Task withdrawn");
        QCOMPARE(app.text("homeworknote/message"),
                 "Withdrawn: “Coasts · set 3 Dec 2026” from 2 students. The marks already earned "
                 "on it are kept.");
        app.screenshot("withdraw-done");
        app.tap("homeworknote/okbutton");
        QVERIFY(!app.shows("homeworknote"));
    }

    void aTaskIsSentInTheOrderOfPicking()
    {
        TestApp app;
        app.signInAsStaff();
        openDesign(app, std::array{ActivityKind::Matching});
        QVERIFY(!app.shows("takeatest") && isLit(app, settask));
        // A second tap on the open topic closes it and drops the Matching question picked so far.
        // That is why both buttons go out and why the task sent later holds no Matching entry.
        app.tapRow(topics, fullTopic);
        QVERIFY(!app.shows(activities) && !app.shows(questions));
        QVERIFY(!isLit(app, settask) && !isLit(app, previewtask));
        app.screenshot("design-empty");

        design(app, std::array{ActivityKind::SortIt, ActivityKind::MultipleChoice});
        app.tapRow(questions, 7);
        app.screenshot("design-long");
        app.tapRow(activities, "Sort it!");
        QCOMPARE(app.rowFrames(questions), QList({1, 1, 1, 2, 1, 1}));
        // The first tap unpicks the question and the second picks it again, which moves it to the
        // end. The order 7, 31, 38 thus becomes 31, 38, 7, as the sent array shows.
        app.tapRow(questions, 3);
        app.tapRow(questions, 3);

        app.tap(settask);
        // An empty reply counts as a failure: the design stays open with its questions, so the
        // same task can be sent again below.
        app.network.take(path::setHomework).replyRaw("");
        app.wait(1s);
        QVERIFY(app.shows("homeworkset2") && app.shows("connectionerror") && !app.shows("saving"));

        app.tap(settask);
        const Posted set = app.network.take(path::setHomework);
        const QString homeworkarray = R"(homeworkarray=[{"activity":"Multiple choice","id":"31"},)"
                                      R"({"activity":"Multiple choice","id":"38"},)"
                                      R"({"activity":"Sort it!","id":"7"}])";
        QCOMPARE(set.fields(),
                 QStringList({"schoolid=7", "userid=U42", homeworkarray, R"(studentarray=["12"])",
                              "yeargroup=10", "classname=ALL"}));
        set.reply("var1", "true");
        app.wait();
        QVERIFY(app.shows(students) && !app.shows("homeworkset2") && isLit(app, "classlists"));
        // Once the task is accepted nobody is picked any more, so a further task needs a new
        // choice of students.
        QCOMPARE(app.rowFrames(students), QList({1, 1, 1, 1}));
        QVERIFY(!isLit(app, setnewtask));
        QCOMPARE(app.text("homeworknote/title"), "Homework set");
        // All three questions are counted, but a kind is named once, so the two of Multiple choice
        // give one name.
        QCOMPARE(app.text("homeworknote/message"),
                 "3 questions (Multiple choice, Sort it!) set for 1 student.");
        app.screenshot("task-set");
        // Until the note is closed, nothing beside it takes a tap.
        for (const auto pointer : {StageDriver::Pointer::Mouse, StageDriver::Pointer::Touch}) {
            app.use(pointer);
            app.tap("homeworkset1/control/lasttask");
            QVERIFY(!app.webView.address && app.shows("homeworknote"));
        }
        app.tap("homeworknote/okbutton");
        QVERIFY(!app.shows("homeworknote"));
    }

    void aLateAcceptanceEndsOnlyItsOwnDesign()
    {
        TestApp app;
        const std::array kinds{ActivityKind::DoItEvidence};
        app.signInAsStaff();
        openDesign(app, kinds);
        app.tap(settask);
        // The request is held back while the teacher leaves this design and begins another, which
        // starts with nothing picked.
        const Posted first = app.network.take(path::setHomework);
        app.tap("homeworkset2/backtomenu");
        app.tap(setnewtask);
        QVERIFY(!isLit(app, settask));
        design(app, kinds);
        // The answer belongs to the design that was left, so it must not close the one now open.
        first.reply("var1", "true");
        app.wait();
        QVERIFY(app.shows("homeworkset2"));

        app.tap(settask);
        // The preview is opened while the second request is still out, so its acceptance has to
        // close the preview as well as the design.
        app.tap(previewtask);
        const Posted second = app.network.take(path::setHomework);
        // The late acceptance of the first task has not taken the student away from the second.
        QCOMPARE(second["studentarray"], R"(["12"])");
        second.reply("var1", "true");
        app.wait(1s);
        QVERIFY(app.shows(students) && isLit(app, "takeatest"));
        for (const char* gone :
             {"doit2", "homeworkset2", "nextpreviewquestion", "questionprogress"})
            QVERIFY2(!app.shows(gone), gone);
    }

    void thePreviewShowsEveryKindAndSendsNothing()
    {
        TestApp app;
        app.signInAsStaff();
        openDesign(app, activityKinds);
        app.tap(previewtask, 1s);
        for (const ActivityKind kind : activityKinds) {
            const QString& panel = traits(kind).panel;
            QVERIFY(app.shows(panel) && !app.shows(panel + "/backtomenu"));
            // The questions were picked in the order of activityKinds, so each kind's number must
            // be its place among the seven.
            QCOMPARE(app.text("questionprogress"), progressLine(number(kind), 7));
            app.screenshot("preview-" + panel);
            if (kind == ActivityKind::TrueOrFalse)
                QVERIFY(!app.shows("trueorfalse/truebutton"));
            else if (kind == ActivityKind::Matching)
                QVERIFY(app.rows("matching").isEmpty());
            // Cards that nothing has marked yet look neither right nor wrong.
            if (kind == ActivityKind::Sequencing) {
                // The lookup by name gives one card, so the others are reached through its parent.
                // Hidden items are passed over, as only cards on show can look right or wrong.
                for (const QQuickItem* card :
                     app.item("sequencing/textselect").parentItem()->childItems()) {
                    if (card->objectName() == u"textselect" && card->isVisible())
                        QCOMPARE(card->property("frame").toInt(), rowframe::stripe);
                }
            }
            // These two can be answered even in a preview, but the answer must neither bring up
            // the buttons for marking and moving on nor send anything.
            if (kind == ActivityKind::MultipleChoice || kind == ActivityKind::Sequencing)
                Student(app).answer(kind, firstRecord(kind), true);
            QVERIFY(!app.shows("markit") && !app.shows("nextqu") && app.network.isEmpty());

            // A double tap moves on by one.
            app.tap(previewNext, 100ms);
            app.tap(previewNext, 2s);
        }
        // Moving on from the seventh question leads back to the design, with its questions still
        // picked.
        QVERIFY(app.shows("homeworkset2") && !app.shows("sequencing") && isLit(app, settask));

        // A new preview starts at the first question, not where the last one ended.
        app.tap(previewtask);
        QCOMPARE(app.text("questionprogress"), progressLine(1, 7));
        app.tap(previewNext, 100ms);
        // Going back while the move to the next question is still under way must end in the
        // design, with no panel, progress line or arrow left over.
        app.tap(previewBack, 2s);
        QVERIFY(app.shows("homeworkset2") && !app.shows("trueorfalse"));
        QVERIFY(!app.shows("questionprogress") && !app.shows("nextpreviewquestion"));

        app.tap("homeworkset2/backtomenu");
        // An activity opened in earnest after a preview must have its back button and send its
        // answer again, so nothing of the preview may linger.
        Student(app).openTopic(fullTopic);
        Student(app).openActivity(ActivityKind::TrueOrFalse);
        QVERIFY(app.shows("trueorfalse/backtomenu"));
        app.tap("trueorfalse/truebutton");
        app.network.take(path::saveActivity);
    }

    void thePreviewLeavesOutWhatWasSwitchedOffMeanwhile()
    {
        // Replies to a save with an empty list for each kind named, which switches that kind off.
        // A kind that is not named keeps what it had.
        const auto switchOff = [](const Posted& save, const QStringList& kinds) {
            std::vector<LooseValue::Member> reply{{"status", "true"}};
            for (const QString& kind : kinds)
                reply.push_back({kind, "[]"});
            save.reply("var1", LooseValue::object(reply).toJson());
        };
        TestApp app;
        app.signInAsStaff();
        app.tap("classlists");
        app.tap("classlistmenu/textselect");
        app.tapRow("textoptionselect", 1);
        app.tapRow("textoptionselect", 2);
        // Both saves are held back, so that the design below can still pick questions of the two
        // kinds.
        const std::vector<Posted> saves = app.network.takeAll();
        openDesign(app, std::array{ActivityKind::Matching, ActivityKind::TrueOrFalse});

        // The school's choice is saved only now, with the design open.
        switchOff(saves[0], {"matching"});
        app.tap(previewtask, 1s);
        QVERIFY(app.shows("trueorfalse") && !app.shows("matching"));
        // Matching is passed over in the count too: the line says 1 of 1, not 1 of 2.
        QCOMPARE(app.text("questionprogress"), progressLine(1, 1));
        app.tap(previewNext, 2s);
        // The preview button stays lit, as a question that was switched off is skipped in the
        // preview but not taken out of the design.
        QVERIFY(app.shows("homeworkset2") && isLit(app, previewtask));

        switchOff(saves[1], {"matching", "trueorfalse"});
        app.tap(previewtask, 1s);
        // With neither question left to show, the preview does not open, and a notice appears over
        // the design instead.
        QVERIFY(app.shows("homeworkset2") && app.shows("noactivity"));
        QVERIFY(!app.shows("nextpreviewquestion") && !app.shows("trueorfalse"));
    }
};

QTEST_MAIN(SettingTest)
#include "setting_test.moc"
