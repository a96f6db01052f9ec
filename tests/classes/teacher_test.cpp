/*
 * Runs whole tasks of a teacher against a DemoServer, so requests get real answers and pages are
 * really fetched. What one step saves is proved by a later one that reads it back, often after
 * signing in as someone else. The tests share one server, and Qt Test runs them in the order they
 * are declared, so a change made on the server by one test can be met by the next.
 */
#include "tests/support/testapp.h"

#include <QDir>

using namespace orv;
using namespace orv::test;

namespace {

// The index and the name must mean the same topic: the row is tapped by number in the teacher's
// list, and the name is then looked for in the student's.
constexpr int firstTopic = 0;
const QString firstTopicName = QStringLiteral("Climate Change");

void pickYear10(TestApp& app)
{
    app.tapRow("yeargroupselect", "10");
}

// Goes through the class lists button each time, so it works from any screen where that button can
// be tapped.
void openClassListItem(TestApp& app, const QString& item)
{
    app.tap("classlists");
    app.tap("classlistmenu/" + item);
}

// A student must be signed in. The app is left on the list of topics.
QStringList topicsOnOffer(TestApp& app)
{
    app.tap("takeatest");
    return app.rowTexts("textselection");
}

} // namespace

/// A teacher's work from end to end, against the real server.
class TeacherTest : public QObject
{
    Q_OBJECT

private slots:
    // Adds a student, meets the refusal of a taken id, changes the class and the password, and
    // hides a topic, signing in as the student in between to see the effect.
    void looksAfterAStudent()
    {
        TestApp app({.server = &m_server, .date = QDate::currentDate()});
        app.signIn(m_server.teacher());
        openClassListItem(app, "addastudent");
        app.fill("addastudentmenu/userid", "NEWCOMER");
        app.fill("addastudentmenu/classname", "10A");
        app.fill("addastudentmenu/yeargroup", "10");
        app.fill("addastudentmenu/adminnumber", "9001");
        app.tap("addastudentmenu/savebutton");
        // The password is not typed by the teacher but read from the form after saving. It has to
        // be copied now, before the form is used for another student.
        Login student{m_server.teacher().school, "NEWCOMER", app.text("addastudentmenu/password")};
        // The server alone knows the ids that are taken, and says which box is wrong.
        app.tap("addastudentmenu/createanotherbutton");
        // The boxes are filled as before except for the admission number, 9002 in place of 9001,
        // so that the user id is the only clash. The first pair is written out to give the list
        // its type.
        for (const auto& [box, typed] : {std::pair("userid", "NEWCOMER"),
                                         {"classname", "10A"},
                                         {"yeargroup", "10"},
                                         {"adminnumber", "9002"}})
            app.fill(QString("addastudentmenu/") + box, typed);
        app.tap("addastudentmenu/savebutton");
        QCOMPARE(app.text("addastudentmenu/userid/problem"), "That user id is taken.");
        QVERIFY(!app.shows("refused") && !app.shows("connectionerror"));
        app.screenshot("real-add-taken");
        app.tap("addastudentmenu/cancelbutton");
        app.logOut();
        app.signIn(student);
        // Signing in proves the password just made. The topic must be on offer now, or its absence
        // later would prove nothing.
        QVERIFY(topicsOnOffer(app).contains(firstTopicName));
        app.logOut();

        app.signIn(m_server.teacher());
        openClassListItem(app, "editastudent");
        app.screenshot("real-students");
        app.tapRow("editastudentmenu", "NEWCOMER");
        QCOMPARE(app.text("editasinglestudent/yeargroup"), "10");
        app.fill("editasinglestudent/classname", "10B");
        app.tap("editasinglestudent/savebutton");
        // Opening the student again shows the class as it was saved, not as it was left in the
        // box.
        app.tapRow("editastudentmenu", "NEWCOMER");
        QCOMPARE(app.text("editasinglestudent/classname"), "10B");
        app.tap("editasinglestudent/resetpassword");
        QVERIFY(app.text("editasinglestudent/password") != student.password);
        // The later sign-in needs the new password, so the login is brought up to date here.
        student.password = app.text("editasinglestudent/password");

        app.tap("classlistmenu/textselect");
        app.tapRow("textoptionselect", firstTopic);
        app.logOut();
        app.signIn(student);
        const QStringList topics = topicsOnOffer(app);
        // An empty list would also lack the topic, so the list must hold something as well.
        QVERIFY(!topics.isEmpty() && !topics.contains(firstTopicName));
        app.tap("scoreboard", 1s);
        QCOMPARE(app.rowTexts("textselection3").filter("NEWCOMER").size(), 1);
        app.screenshot("real-scoreboard-student");
    }

    void opensAndMailsReports()
    {
        const QByteArray pupil = m_server.student().userid.toUtf8();
        TestApp app({.server = &m_server});
        app.signIn(m_server.teacher());
        app.tap("classanalysis");
        pickYear10(app);
        app.tapRow("groupselect2", "ALL");
        app.tapRow("textselection4", "Ecosystems", "activity3");
        // The page is fetched and searched for the pupil's id, which shows that the report holds
        // data and not just that an address was opened.
        QVERIFY(app.fetchPage().contains(pupil));
        app.tap("closewebviewview");

        app.tap("scoreboard");
        pickYear10(app);
        app.tapRow("groupselect", "ALL", "onscreenbutton");
        QVERIFY(app.rowTexts("textselection3b").join(u' ').contains(pupil));
        app.screenshot("real-scoreboard-staff");
        app.tap("closewebviewview");
        app.tapRow("groupselect", "ALL", "pdf");
        // PDF files begin with these four characters, so an error page in place of the export
        // would fail here.
        QVERIFY(app.fetchPage().startsWith("%PDF"));
        app.tap("closewebview2/closewebview");
        app.tapRow("groupselect", "ALL", "csv");
        QVERIFY(app.fetchPage().contains(pupil));

        // The bar says what went and to whom, or why nothing did.
        app.fill("closewebview2/emailittome", "head.hill.example");
        app.tap("closewebview2/emailme");
        app.wait();
        QCOMPARE(app.text("closewebview2/mailstatus"), "Not sent: That is not an e-mail address.");
        // After a refusal the button is back, ready for a corrected address.
        QVERIFY(app.shows("closewebview2/emailme"));
        app.screenshot("real-mail-refused");
        app.tap("closewebview2/mailstatus");
        app.type("head@hill.example");
        QCOMPARE(app.text("closewebview2/emailittome"), "head@hill.example");
        app.tap("closewebview2/emailme");
        app.wait();
        QCOMPARE(app.text("closewebview2/mailstatus"),
                 "Sent “Scoreboard - Year 10” to head@hill.example.");
        app.screenshot("real-mail-sent");
        // One file in the outbox means that the good address was mailed once and the refused one
        // not at all. The count holds only while no other test sends mail through this server
        // before this one.
        QCOMPARE(QDir(m_server.dataFolder() + "/outbox").entryList(QDir::Files).size(), 1);
    }

    // Tries a job with a wrong second password and another job with the right one. The frame of
    // the tick tells the outcome: 3 for the refusal, 2 for success.
    void runsAnAdminJobOnlyWithBothPasswords()
    {
        TestApp app({.server = &m_server});
        app.signIn(m_server.teacher());
        openClassListItem(app, "admincontrol");
        app.fill("admincontrolscreen/staffpass", m_server.teacher().password);
        app.fill("admincontrolscreen/authentpass", "GUESS");
        app.tap("admincontrolscreen/button4");
        QCOMPARE(app.frame("admincontrolscreen/tick"), 3);
        app.screenshot("real-admin-refused");

        // Only the second password is typed again; the staff password stays in its box from the
        // first try.
        app.fill("admincontrolscreen/authentpass", m_server.logins()["authentication"].text());
        app.tap("admincontrolscreen/button2");
        QCOMPARE(app.frame("admincontrolscreen/tick"), 2);
        app.tap("scoreboard");
        pickYear10(app);
        app.tapRow("groupselect", "10A", "onscreenbutton");
        // The board is sorted with the highest score first, so a top row with 0 current points
        // means that nobody in the class has more.
        QVERIFY(app.rowTexts("textselection3b").first().endsWith("points: 0, All points: 0"));
    }

private:
    // Made once with the test object and used by every test in it, so accounts, scores and sent
    // mail last until the run ends.
    DemoServer m_server;
};

QTEST_MAIN(TeacherTest)
#include "teacher_test.moc"
