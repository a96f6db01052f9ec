#include "common/paths.h"
#include "tests/activities/student.h"
#include "tests/homework/teacher.h"

#include <QRegularExpression>

using namespace orv;
using namespace orv::test;

namespace {

constexpr char oneItem[] = R"([{"activity":"True or false","id":"24"}])";

/// Answers every part of the record rightly, and moves on from it.
void complete(TestApp& app, ActivityKind kind)
{
    const BankRecord& record = firstRecord(kind);
    int question = 1;
    do {
        Student(app).answer(kind, record, true, question);
        app.wait(2s);
        if (app.shows("nextqu"))
            app.tap("nextqu", 2s);
    } while (!record[QString("question%1").arg(++question)].isEmpty());
}

/// The words of a student's row on the page that is open, which is then closed.
QString resultOf(TestApp& app, const QString& student)
{
    const QString page = QString::fromUtf8(app.fetchPage());
    app.tap("closewebviewview");
    const QString row = page.section('>' + student + '<', 1).section("</tr>", 0, 0);
    return QString('<' + row).replace(QRegularExpression("<[^>]*>"), " ").simplified();
}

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
    void theRowsDependOnTheRoleAndTheCurrentTask()
    {
        TestApp app;
        app.signInAsStaff({{"homework", oneItem}});
        app.tap("skillsoverview");
        QCOMPARE(app.rowTexts(tasksList), QStringList{"Homework task"});
        QVERIFY(app.text(tasksList + "/messages").startsWith("Select 'Homework task'"));
        app.screenshot("tasks-staff");
        app.logOut();

        app.signInAsStudent({{"homeworkall", oneItem}});
        app.tap("skillsoverview");
        QVERIFY(app.rows(tasksList).isEmpty());
        app.screenshot("tasks-none");
        app.logOut();

        app.signInAsStudent({{"homework", oneItem}});
        app.tap("skillsoverview");
        QCOMPARE(app.rowFrames(tasksList), QList({9, 9, 10}));
        app.screenshot("tasks-student");
        app.tapRow(tasksList, "Past homework tasks");
        QVERIFY(app.shows(tasksList) && app.shows("logout") && !app.shows("noactivity"));
        app.tapRow(tasksList, "Homework results");
        QCOMPARE(app.webView.page(), QString(page::ownTaskResults) + "?userid=U42&schoolid=7");
    }

    void theProgressLineFollowsTheScreenChange()
    {
        TestApp app;
        app.signInAsStudent({{"homework", oneItem}});
        app.tap("skillsoverview");
        // The second run finds the line as the first left it.
        for (int run = 0; run < 2; ++run) {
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
        app.signInAsStudent({{"homework", R"([{"activity":"Matching","id":"9999"}])"},
                             {"homeworkall", R"([{"activity":"Crossword","id":"1"},
                                                 {"activity":"True or false","id":24},
                                                 {"activity":"Matching","id":"9999"},
                                                 {"activity":"Sort it!","id":"7"}])"}});
        app.tap("skillsoverview");
        app.tapRow(tasksList, "Homework task");
        QVERIFY(app.shows("noactivity") && app.shows(tasksList) && app.shows("takeatest"));

        // A run that was left starts again from its first item.
        for (int run = 0; run < 2; ++run) {
            app.tapRow(tasksList, "Past homework tasks");
            app.wait();
            // The note that the latest task had nothing to show goes with the screen change.
            QVERIFY(!app.shows("takeatest") && app.shows("questionprogress")
                    && !app.shows("noactivity"));
            QCOMPARE(app.text("questionprogress"), progressLine(1, 2));
            Student(app).answer(ActivityKind::TrueOrFalse, firstRecord(ActivityKind::TrueOrFalse),
                                true);
            app.network.take(path::saveActivity).reply("success", "next");
            app.wait(2s);
            QCOMPARE(app.text("questionprogress"), progressLine(2, 2));
            Student(app).leave(ActivityKind::SortIt);
            QVERIFY(app.shows(tasksList) && !app.shows("markit"));
            QCOMPARE(app.frame("skillsoverview"), 2);
        }
    }

    void aRunStandsStillAtALaterUnknownLabel()
    {
        constexpr auto kind = ActivityKind::TrueOrFalse;
        TestApp app;
        app.signInAsStudent({{"homework", R"([{"activity":"True or false","id":24},
                                              {"activity":"Crossword","id":"1"}])"}});
        app.tap("skillsoverview");
        app.tapRow(tasksList, "Homework task");
        app.wait();
        Student(app).answer(kind, firstRecord(kind), false);
        app.network.take(path::saveActivity).reply("success", "next");
        app.wait();
        app.tap("nextqu", 2s);
        QCOMPARE(app.text("questionprogress"), progressLine(1, 2));
        QVERIFY(!app.shows("nextqu") && !app.shows("greatjob2"));
        Student(app).leave(kind);
        QVERIFY(app.shows(tasksList));
    }

    void aTaskIsSetDoneReportedAndCleared()
    {
        const DemoServer server;
        TestApp app({.server = &server});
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
        const QStringList names = app.rowTexts(students);
        app.tapRow(students, 0);
        app.tapRow(students, 1);
        app.screenshot("recipients");
        app.tap(students + "/setnewtask");
        design(app, activityKinds);
        app.screenshot("design");
        app.tap("homeworkset2/previewtask");
        while (app.shows(previewNext))
            app.tap(previewNext, 1s);
        app.tap("homeworkset2/settask");
        app.wait();
        QVERIFY(app.shows(students));

        openTasksOf(names[2]);
        QVERIFY(app.rows(tasksList).isEmpty());

        openTasksOf(names[0]);
        app.tapRow(tasksList, "Homework task");
        app.wait();
        for (const ActivityKind kind : activityKinds) {
            QVERIFY(app.shows(traits(kind).panel) && app.shows("questionprogress"));
            QCOMPARE(app.text("questionprogress"), progressLine(number(kind), 7));
            app.screenshot("run-" + traits(kind).panel);
            complete(app, kind);
        }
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

        app.tapRow(students, 1);
        app.tap(students + "/clearlastset");
        openTasksOf(names[1]);
        QVERIFY(app.rows(tasksList).isEmpty());
    }
};

QTEST_MAIN(TaskRunTest)
#include "taskrun_test.moc"
