/*
 * Runs homework tasks through the whole app, from what the tasks menu offers, through the items of
 * a run, to the results pages and the withdrawal of a task. Most tests sign in with lists written
 * here and play the server by hand: a request is taken from app.network and told to reply or fail,
 * and app.wait then gives the app time to act on it. aTaskIsSetDoneReportedAndCleared hands the
 * app a DemoServer instead, so what one login saves there is what the next one reads. Steps depend
 * on their order, as a screen has to be open before its rows can be tapped.
 */
#include "common/loosevalue.h"
#include "common/paths.h"
#include "tests/activities/student.h"
#include "tests/homework/teacher.h"

#include <QRegularExpression>

using namespace orv;
using namespace orv::test;

namespace {

// Signed in under "homework" this is the latest task, under "homeworkall" a past one. The id is
// text here, while some tests below send the number 24; both forms have to open the same record.
constexpr char oneItem[] = R"([{"activity":"True or false","id":"24"}])";

/// Answers every part of the record rightly, and moves on from it.
void complete(TestApp& app, ActivityKind kind)
{
    // With question1 and question2 filled, the loop answers 1 and 2 and ends because question3 is
    // empty. A record without numbered parts is still answered once, since the check comes after
    // the answer.
    const BankRecord& record = firstRecord(kind);
    int question = 1;
    do {
        Student(app).answer(kind, record, true, question);
        // The two seconds let the app move on by itself. Where it waits for the student instead,
        // nextqu is on show and has to be tapped before the next part can be answered.
        app.wait(2s);
        if (app.shows("nextqu"))
            app.tap("nextqu", 2s);
    } while (!record[QString("question%1").arg(++question)].isEmpty());
}

/// The words of a student's row on the page that is open, which is then closed.
QString resultOf(TestApp& app, const QString& student)
{
    // The page has to be read while its view is open. Closing it then uncovers the screen below
    // for the caller's next tap, so a second name needs the page opened again.
    const QString page = QString::fromUtf8(app.fetchPage());
    app.tap("closewebviewview");
    // Takes what lies between the name and the end of its table row. The name is matched together
    // with the brackets around it, so it can't match inside a longer name. A name that isn't on
    // the page leaves an empty row, which fails the callers' checks.
    const QString row = page.section('>' + student + '<', 1).section("</tr>", 0, 0);
    // The split above used up the opening bracket of the tag after the name. It is put back so
    // that the pattern sees a whole tag; otherwise the rest of that tag would stay in the text.
    // Cells reading 7 of 7 and 100% come out as "7 of 7 100%".
    return QString('<' + row).replace(QRegularExpression("<[^>]*>"), " ").simplified();
}

/// Opens the tasks menu of a signed-in student, whose lists the server gives as they were.
void openTasks(TestApp& app)
{
    // The tap sends the request that the next line takes, so the order matters. Failing it leaves
    // the lists from the sign-in in force, and leaves no request behind to be mistaken for a later
    // one.
    app.tap("skillsoverview");
    app.network.take(path::currentHomework).fail();
}

/// The server's lists of a student who has the one task, and the withdrawals to tell of.
QString stillSet(const QString& task, const QString& withdrawn = "[]")
{
    // The task fills both lists, as %1 stands twice. Passing both values to one arg() call
    // replaces them in a single pass, so a percent sign inside the task is not taken for a
    // placeholder. The withdrawals go in as they are and must be JSON already.
    return QString(R"({"homework":%1,"homeworkall":%1,"withdrawn":%2})")
        .arg(LooseValue(task).toJson(), withdrawn);
}

// Finds the login behind a row of the class list, whose texts serve as user ids here. The id must
// be one that the server has, as finding it is what ends the search.
Login loginOf(const DemoServer& server, const QString& userid)
{
    std::size_t index = 0;
    while (server.student(index).userid != userid)
        ++index;
    return server.student(index);
}

} // namespace

class TaskRunTest : public QObject
{
    Q_OBJECT

private slots:
    // Staff get one row, for setting a task. A student gets the results row at least, and the two
    // task rows only while there is a latest task.
    void theRowsDependOnTheRoleAndTheCurrentTask()
    {
        TestApp app;
        app.signInAsStaff({{"homework", oneItem}});
        app.tap("skillsoverview");
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework task"});
        QVERIFY(app.text(tasksList + "/messages").startsWith("Select 'Homework task'"));
        app.screenshot("tasks-staff");
        app.logOut();

        // This student has a past task but no latest one, and the row for past tasks is missing
        // too: it depends on "homework", not on "homeworkall".
        app.signInAsStudent({{"homeworkall", oneItem}});
        openTasks(app);
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework results"});
        app.screenshot("tasks-none");
        app.logOut();

        app.signInAsStudent({{"homework", oneItem}});
        // The page that a student begins on says that a task is waiting, and where.
        app.wait();
        QVERIFY(app.shows("startpage"));
        QCOMPARE(app.text("startpage/message"), "Your homework task of 1 question is under Tasks. "
                                                "Or practise any topic under Take a test.");
        app.screenshot("start-with-task");
        openTasks(app);
        // Three frames stand for three rows, although this sign-in gave no past tasks.
        QCOMPARE(app.rowFrames(tasksList), QList({9, 9, 10}));
        app.screenshot("tasks-student");
        app.tapRow(tasksList, "Past homework tasks");
        // The past list is empty, so the tap starts no run and the menu stays. The noactivity note
        // stays away as well, unlike for a latest task whose items can't be shown.
        QVERIFY(app.shows(tasksList) && app.shows("logout") && !app.shows("noactivity"));
        app.tapRow(tasksList, "Homework results");
        // The results page learns whose results to show from the query, which carries the ids of
        // the signed-in student.
        QCOMPARE(app.webView.page(), QString(page::ownTaskResults) + "?userid=U42&schoolid=7");
    }

    void theProgressLineFollowsTheScreenChange()
    {
        TestApp app;
        app.signInAsStudent({{"homework", oneItem}});
        openTasks(app);
        // The second run finds the line as the first left it.
        for (int run = 0; run < 2; ++run) {
            // The line must still be hidden 450 ms after the tap, and fully shown at 450 + 550 =
            // 1000 ms. A line left visible by the first run would fail the check for 0 in the
            // second.
            app.tap(app.row(tasksList, 0), 450ms);
            QCOMPARE(app.item("questionprogress").opacity(), 0);
            app.wait(550ms);
            QCOMPARE(app.item("questionprogress").opacity(), 1);
            Student(app).leave(ActivityKind::TrueOrFalse);
        }
    }

    void itemsThatCannotBeShownAreSkipped()
    {
        TestApp app;
        // The latest task holds one item without a record, so nothing of it can be shown. Of the
        // four past items, the unknown label and the same missing record drop out, which leaves
        // two to run.
        app.signInAsStudent({{"homework", R"([{"activity":"Matching","id":"9999"}])"},
                             {"homeworkall", R"([{"activity":"Crossword","id":"1"},
                                                 {"activity":"True or false","id":24},
                                                 {"activity":"Matching","id":"9999"},
                                                 {"activity":"Sort it!","id":"7"}])"}});
        openTasks(app);
        app.tapRow(tasksList, "Homework task");
        QVERIFY(app.shows("noactivity") && app.shows(tasksList) && app.shows("takeatest"));

        // A run that was left starts again from its first item.
        for (int run = 0; run < 2; ++run) {
            app.tapRow(tasksList, "Past homework tasks");
            app.wait();
            // The note that the latest task had nothing to show goes with the screen change.
            QVERIFY(!app.shows("takeatest") && app.shows("questionprogress")
                    && !app.shows("noactivity"));
            // The total counts the items that can be shown, 2 of the 4 sent, so the student
            // doesn't see a gap in the numbers.
            QCOMPARE(app.text("questionprogress"), progressLine(1, 2));
            Student(app).answer(ActivityKind::TrueOrFalse, firstRecord(ActivityKind::TrueOrFalse),
                                true);
            // After a right answer the saved reply is enough to bring the next item; nextqu isn't
            // tapped here.
            app.network.take(path::saveActivity).reply("success", "next");
            app.wait(2s);
            QCOMPARE(app.text("questionprogress"), progressLine(2, 2));
            // Leaving at the second item sets up the next pass, which has to begin at 1 of 2
            // again.
            Student(app).leave(ActivityKind::SortIt);
            QVERIFY(app.shows(tasksList) && !app.shows("markit"));
            QCOMPARE(app.frame("skillsoverview"), 2);
        }
    }

    // Unlike the leading Crossword in the test above, one that follows an item that can be shown
    // is counted in the total, and the run halts on reaching it.
    void aRunStandsStillAtALaterUnknownLabel()
    {
        constexpr auto kind = ActivityKind::TrueOrFalse;
        TestApp app;
        app.signInAsStudent({{"homework", R"([{"activity":"True or false","id":24},
                                              {"activity":"Crossword","id":"1"}])"}});
        openTasks(app);
        app.tapRow(tasksList, "Homework task");
        app.wait();
        // The answer is wrong on purpose: the app then waits for nextqu, and that tap is what
        // leads to the unknown item.
        Student(app).answer(kind, firstRecord(kind), false);
        app.network.take(path::saveActivity).reply("success", "next");
        app.wait();
        app.tap("nextqu", 2s);
        // The line still reads 1 of 2, and neither the button nor the closing panel is there.
        // Leaving has to work from this state, as it is the student's way back to the menu.
        QCOMPARE(app.text("questionprogress"), progressLine(1, 2));
        QVERIFY(!app.shows("nextqu") && !app.shows("greatjob2"));
        Student(app).leave(kind);
        QVERIFY(app.shows(tasksList));
    }

    void aTaskIsSetDoneReportedAndCleared()
    {
        // Declared before the app, which holds a pointer to it, so that it is destroyed after the
        // app.
        const DemoServer server;
        TestApp app({.server = &server});
        // Expects nobody to be signed in, so callers log out first. openTasksOf below does its own
        // logging out and so needs someone signed in.
        const auto openClass = [&] {
            app.signIn(server.teacher());
            openRecipients(app);
            app.tapRow(years, "Year 10");
            app.tapRow(classes, "10B");
            app.wait();
        };
        const auto openTasksOf = [&](const QString& student) {
            app.logOut();
            app.signIn(loginOf(server, student));
            app.tap("skillsoverview");
        };

        openClass();
        // Kept for the whole test, as the later logins and the searches in the results pages go by
        // these names. Rows 0 and 1 are given the task; row 2 is left out to show that others
        // don't receive it.
        const QStringList names = app.rowTexts(students);
        app.tapRow(students, 0);
        app.tapRow(students, 1);
        app.screenshot("recipients");
        app.tap(students + "/setnewtask");
        design(app, activityKinds);
        app.screenshot("design");
        app.tap("homeworkset2/previewtask");
        // The number of preview steps depends on the records, so the loop goes on until the button
        // is gone.
        while (app.shows(previewNext))
            app.tap(previewNext, 1s);
        app.tap("homeworkset2/settask");
        app.wait();
        QVERIFY(app.shows(students));
        app.tap("homeworknote/okbutton");

        openTasksOf(names[2]);
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework results"});

        openTasksOf(names[0]);
        app.tapRow(tasksList, "Homework task");
        app.wait();
        // The items come in the order in which design() ticked them, so the place in activityKinds
        // is also the number in the progress line, from 1 to 7. complete() has to answer all parts
        // of an item before the next panel shows.
        for (const ActivityKind kind : activityKinds) {
            QVERIFY(app.shows(traits(kind).panel) && app.shows("questionprogress"));
            QCOMPARE(app.text("questionprogress"), progressLine(number(kind), 7));
            app.screenshot("run-" + traits(kind).panel);
            complete(app, kind);
        }
        app.wait();
        QCOMPARE(app.text("greatjob2/title"), "Great job!");
        app.screenshot("run-finished");
        app.tap("greatjob2/submitbutton");
        QVERIFY(app.shows(tasksList) && !app.shows("greatjob2"));

        app.logOut();
        openClass();
        app.tap("homeworkset1/control/lasttask");
        const QString done = resultOf(app, names[0]);
        QVERIFY2(done.startsWith("7 of 7 100%"), qPrintable(done));
        app.tap("homeworkset1/control/lasttask");
        QVERIFY(resultOf(app, names[1]).contains("Not done"));

        // One row is ticked, so the question must speak of 1 student. The other student's copy of
        // the task stays as it was, and is withdrawn separately at the end.
        app.tapRow(students, 1);
        app.tap(students + "/clearlastset");
        app.wait();
        QVERIFY(app.text("withdrawtask/message").contains(" from 1 student."));
        app.tap("withdrawtask/yesbutton");
        app.wait();
        QVERIFY(app.text("homeworknote/message").startsWith("Withdrawn: "));
        app.tap("homeworknote/okbutton");
        // The student who had not started is told, once, what was withdrawn and when.
        openTasksOf(names[1]);
        app.wait();
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework results"});
        const QString told = app.text(tasksList + "/messages");
        QVERIFY2(told.startsWith("Your teacher withdrew “") && told.contains(" at "),
                 qPrintable(told));
        app.screenshot("tasks-told-of-withdrawal");
        // Leaving the menu and coming back shows that the note is given once: the usual text has
        // replaced it.
        app.tap("takeatest");
        app.tap("skillsoverview");
        app.wait();
        QVERIFY(app.text(tasksList + "/messages").startsWith("Below is a range"));

        // The teacher's last task still lists that student, marked as withdrawn.
        app.logOut();
        openClass();
        app.tap("homeworkset1/control/lasttask");
        const QString withdrawnRow = resultOf(app, names[1]);
        QVERIFY2(withdrawnRow.startsWith("0 of 7 · withdrawn Not done"), qPrintable(withdrawnRow));

        // The first student's results keep the task, and say that it was withdrawn.
        app.logOut();
        openClass();
        app.tapRow(students, 0);
        app.tap(students + "/clearlastset");
        app.wait();
        app.tap("withdrawtask/yesbutton");
        app.wait();
        app.tap("homeworknote/okbutton");
        openTasksOf(names[0]);
        app.wait();
        app.tapRow(tasksList, "Homework results");
        const QString own = QString::fromUtf8(app.fetchPage());
        // Withdrawing a finished task doesn't take it out of the count, which stays at 1 of 1. On
        // failure the message prints the page from its main part on.
        QVERIFY2(own.contains(" · withdrawn</h2>") && own.contains(">1 of 1</b> finished"),
                 qPrintable(own.section("<main>", 1)));
    }

    void aStudentLearnsOfAWithdrawnTask_data()
    {
        QTest::addColumn<StageDriver::Pointer>("pointer");
        QTest::newRow("mouse") << StageDriver::Pointer::Mouse;
        QTest::newRow("touch") << StageDriver::Pointer::Touch;
    }

    void aStudentLearnsOfAWithdrawnTask()
    {
        QFETCH(StageDriver::Pointer, pointer);
        constexpr auto kind = ActivityKind::TrueOrFalse;
        // The two tasks hold the same item and differ in their task number alone, 4 and 5, so that
        // number is what can tell the app which of them was withdrawn.
        const QString older = R"([{"activity":"True or false","id":"24","task":"4"}])";
        const QString latest = R"([{"activity":"True or false","id":"24","task":"5"}])";
        TestApp app;
        // Chosen before the sign-in, so that the taps of the sign-in use it too.
        app.use(pointer);
        // Joins the two lists into one: the older loses its closing bracket, the latest its
        // opening one, and a comma goes between.
        app.signInAsStudent(
            {{"homework", latest}, {"homeworkall", older.chopped(1) + ',' + latest.mid(1)}});

        // The one item answered, the run asks whether its task is still set.
        const auto runToTheEnd = [&] {
            openTasks(app);
            app.tapRow(tasksList, "Homework task");
            app.wait();
            Student(app).answer(kind, firstRecord(kind), true);
            app.network.take(path::saveActivity).reply("success", "next");
            app.wait(2s);
        };

        // Withdrawn during the run: the run ends by saying so.
        runToTheEnd();
        // The closing panel has to wait for the server's answer, since its words depend on it.
        // Until then the student sees that something is being checked.
        QVERIFY(app.shows("checkingdetails") && !app.shows("greatjob2"));
        // The reply lists task 4 alone, so task 5, which was just run, is no longer set.
        app.network.take(path::currentHomework)
            .reply("var1", stillSet(older, R"([{"name":"Rivers · set 5 Jan 2027",
                                                "at":"2027-01-05T10:00:00Z"}])"));
        app.wait();
        QCOMPARE(app.text("greatjob2/title"), "Task withdrawn");
        QCOMPARE(app.text("greatjob2/symbol"), "info");
        QCOMPARE(app.text("greatjob2/message"),
                 "Your teacher has withdrawn this task. Your answers still count as practice.");
        app.screenshot("run-withdrawn");
        app.tap("greatjob2/submitbutton");
        app.wait();
        // The earlier task is offered again, and the note says so.
        const QString note = app.text(tasksList + "/messages");
        // The date and time between these two ends are left unchecked here, as they depend on the
        // local time zone; the later note is compared in full.
        QVERIFY2(
            note.startsWith("Your teacher withdrew “Rivers · set 5 Jan 2027” on ")
                && note.endsWith(" Homework task now opens the newest task still set for you."),
            qPrintable(note));
        QCOMPARE(app.rowTexts(tasksList),
                 QStringList({"Homework task", "Past homework tasks", "Homework results"}));

        // Withdrawn while the student was elsewhere: the menu says so as it opens.
        app.tap("takeatest");
        app.tap("skillsoverview");
        // Before the reply comes, the menu shows its usual text, so the earlier note isn't
        // repeated.
        QVERIFY(app.text(tasksList + "/messages").startsWith("Below is a range"));
        app.network.take(path::currentHomework)
            .reply("var1", R"({"homework":"2000","homeworkall":"2000","withdrawn":[
                       {"name":"Rivers · set 4 Jan 2027","at":"2027-01-05T09:30:00Z"}]})");
        // Built by conversion, so that the test holds in any time zone: 09:30 UTC reads "5 January
        // at 10:30" one hour east. The quotes keep the letters of "at" from being read as format
        // codes.
        const QString when = QDateTime(QDate(2027, 1, 5), QTime(9, 30), Qt::UTC)
                                 .toLocalTime()
                                 .toString(u"d MMMM 'at' HH:mm");
        QCOMPARE(app.text(tasksList + "/messages"),
                 "Your teacher withdrew “Rivers · set 4 Jan 2027” on " + when
                     + ", so it is offered no more. Your answers to it still count as practice, "
                       "and its marks stay in Homework results.");
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework results"});
        app.screenshot("tasks-withdrawn");

        // A task still set ends as before.
        app.logOut();
        app.signInAsStudent({{"homework", latest}});
        runToTheEnd();
        // The task is still in the lists and no withdrawal is reported, so the run ends with
        // praise and the menu carries no note.
        app.network.take(path::currentHomework).reply("var1", stillSet(latest));
        app.wait();
        QCOMPARE(app.text("greatjob2/title"), "Great job!");
        QCOMPARE(app.text("greatjob2/symbol"), "assignment_turned_in");
        QCOMPARE(app.text(tasksList + "/messages").left(5), "Below");
    }
};

QTEST_MAIN(TaskRunTest)
#include "taskrun_test.moc"
