/*
 * Drives the class list screens through a test app that holds back what they post, and checks the
 * reading and switching code behind them directly. A screen test signs in, opens an item of the
 * menu, takes the posted request and answers it when it chooses, so replies can come late, in the
 * wrong order or broken. The expected texts of the posted forms fix the names, order and spelling
 * of what the server receives. The data-driven tests share the usual Qt Test pairing, in which the
 * function ending in _data supplies the rows.
 */
#include "bank/questionbank.h"
#include "classes/leavingyear.h"
#include "classes/studentaccountrecord.h"
#include "classes/textoptionrows.h"
#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

// Ids and year groups come as numbers in one student and as text in the other, so the screen tests
// pass through the loose reading too. Only XAY contains "AY", which lets a search narrow the list
// to one row.
constexpr char twoStudents[] = R"([
    {"id":11,"name":"XABY","yeargroup":"10","classname":"10A","password":"OLDONE","email":"",
     "alteruserid":"a1","currentscore":"4","totalscore":"40","updated":"1"},
    {"id":"12","name":"XAY","yeargroup":9,"classname":"9B","password":"OLDTWO",
     "email":"x@hill.example","alteruserid":"a2","currentscore":0,"totalscore":"7","updated":1}])";

const QString passwordBox = QStringLiteral("editasinglestudent/password");
const QString resetButton = QStringLiteral("editasinglestudent/resetpassword");

// Signing in has to come first, then the menu, then the item named by the last part of its path.
void openItem(TestApp& app, const QString& item, const TestApp::Members& signIn = {})
{
    app.signInAsStaff(signIn);
    app.tap("classlists");
    app.tap("classlistmenu/" + item);
}

// The search must have been posted already, by opening editastudent or by a save that succeeded.
// The second that passes afterwards lets callers use the list at once.
void answerSearch(TestApp& app, const QString& students = twoStudents)
{
    app.network.take(path::searchStudents).reply("success", students);
    app.wait(1s);
}

// Goes back to the list already loaded; no new search is answered here, so whatever the app
// remembers about a student has to survive the change of form.
void openInstead(TestApp& app, const QString& student)
{
    app.tap("editasinglestudent/cancelbutton");
    app.tapRow("editastudentmenu", student);
}

/// Whether the box shows a padlock, which it must exactly while it cannot be typed in.
bool padlocked(TestApp& app, const QString& box)
{
    // The two properties must differ: a lock on a box that can be typed in, or no lock on one that
    // cannot, ends the run. QVERIFY is no use here because it returns without a value, and this
    // function has to return one.
    const bool padlock = app.item(box).property("icon").toString() == u"lock";
    if (padlock == app.item(box).property("editable").toBool())
        qFatal("The padlock of %s says the wrong thing", qPrintable(box));
    return padlock;
}

// Hands back the request unanswered, so several jobs can be waiting at the same time. The jobs
// share one path, and the form's adminfunction tells them apart.
Posted runJob(TestApp& app, const QString& button)
{
    app.tap("admincontrolscreen/" + button);
    return app.network.take(path::adminJob);
}

/// A list of students as one line a student, or "none" where the reply is no list.
QString described(const std::optional<std::vector<StudentAccountRecord>>& students)
{
    // An empty list gives an empty text, so "none" keeps a reply that could not be read apart from
    // a school without students.
    if (!students)
        return "none";
    QStringList lines;
    for (const StudentAccountRecord& s : *students) {
        const StudentDetails& d = s.details;
        // Ten columns in a fixed order. A field that was not read leaves nothing between its bars,
        // so a student with only the name C becomes "|C||||||||-".
        lines += QStringList{s.id,          d.userid,
                             d.classname,   d.email,
                             d.adminnumber, d.yeargroup,
                             s.password,    s.currentscore,
                             s.totalscore,  s.mayReset ? "may reset" : "-"}
                     .join(u'|');
    }
    return lines.join(u'\n');
}

std::size_t positionOf(const std::vector<TextOptionRow>& rows, const TextOptionRow& wanted)
{
    // Covering has to hold both ways; a row that merely includes the wanted one, or is included in
    // it, is passed over. Without a match the result is rows.size(), which is no valid index, so
    // callers must ask for a row that exists.
    const auto found = std::ranges::find_if(
        rows, [&](const TextOptionRow& row) { return row.covers(wanted) && wanted.covers(row); });
    return static_cast<std::size_t>(found - rows.begin());
}

} // namespace

class ClassListsTest : public QObject
{
    Q_OBJECT

private slots:
    void leavingYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("sent");

        // The school year turns on 1 September. Year 11 leaves at the end of the current one: 2027
        // when asked on that day, 2026 when asked the day before.
        QTest::newRow("autumn") << "11" << QDate(2026, 9, 1) << "2027";
        QTest::newRow("end of August") << "11" << QDate(2026, 8, 31) << "2026";
        // Year 13 is two years past Year 11, so 2027 - 2 = 2025. Year 5 in the next row is six
        // years short of it, so 2026 + 6 = 2032.
        QTest::newRow("oldest") << "13" << QDate(2027, 3, 15) << "2025";
        QTest::newRow("youngest") << "05" << QDate(2026, 2, 1) << "2032";
        // Outside 5 to 13 no year is worked out and the number itself is sent, without its leading
        // zero.
        QTest::newRow("too young") << "04" << QDate(2026, 2, 1) << "4";
        QTest::newRow("too old") << "14" << QDate(2026, 2, 1) << "14";
    }

    void leavingYears()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QTEST(leavingYear(typed, today), "sent");
    }

    void studentListsAreReadLoosely_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("read");
        QTest::newRow("no JSON") << "students"
                                 << "none";
        // A reply that breaks off gives no list at all, not the members read up to that point.
        QTest::newRow("cut short") << R"([{"id":1,"name":"A")"
                                   << "none";
        QTest::newRow("an object") << R"({"id":1})"
                                   << "none";
        QTest::newRow("a number") << "7"
                                  << "none";
        QTest::newRow("empty") << "[]"
                               << "";
        // The reply's name lands in userid and its alteruserid in adminnumber. The member tier,
        // which no field takes, does no harm.
        QTest::newRow("everything")
            << R"([{"id":11,"name":"XABY","classname":"10A","email":"a@b.example",)"
               R"("alteruserid":"a1","yeargroup":10,"password":"P","currentscore":"4",)"
               R"("totalscore":40,"updated":"1","tier":"x"}])"
            << "11|XABY|10A|a@b.example|a1|10|P|4|40|may reset";
        // Numbers and true become text, while null and an array leave the field empty. The number
        // 1 and the text " 1 " allow a reset, but true does not. The last id is the largest
        // unsigned 64-bit number; a double could not hold its final digits.
        QTest::newRow("values of other types")
            << R"([{"id":1.5,"name":true,"yeargroup":null,"email":["x"],"updated":1},)"
               R"({"id":-3,"updated":true},{"id":18446744073709551615,"updated":" 1 "}])"
            << "1.5|true||||||||may reset\n-3|||||||||-\n18446744073709551615|||||||||may reset";
        // 1.0 counts as 1 but "1x" does not. Numbers are written in their shortest form, so -0
        // gives 0 and 2.50 gives 2.5, and 1e-400, too small for a double, gives 0. The class 10A
        // comes twice and has to reach both students.
        QTest::newRow("numbers, and values that repeat")
            << R"([{"classname":"10A","id":1,"updated":1.0},{"id":2,"updated":"1x"},)"
               R"({"classname":"10A","id":-0,"updated":"1"},)"
               R"({"classname":"10B","currentscore":2.50,"totalscore":1e-400}])"
            << "1||10A|||||||may reset\n2|||||||||-\n0||10A|||||||may reset\n"
               "||10B|||||2.5|0|-";
        // An entry of the wrong type still takes its place as a blank student, and the object
        // inside the inner array is not mistaken for one.
        QTest::newRow("a student who is no object")
            << R"([5,"A",[{"name":"B"}],{"name":"C"}])"
            << "|||||||||-\n|||||||||-\n|||||||||-\n|C||||||||-";
        // The X and the id inside classname must not reach the student. Of two passwords the later
        // one counts.
        QTest::newRow("members within a member stay there")
            << R"([{"classname":{"name":"X","id":[1]},"name":"Y","password":"A","password":"B"}])"
            << "|Y|||||B|||-";
    }

    void studentListsAreReadLoosely()
    {
        QFETCH(QString, reply);
        QTEST(described(readStudents(reply.toUtf8())), "read");
    }

    void addingAStudentShowsTheirPassword()
    {
        TestApp app;
        openItem(app, "bulkedit");
        app.screenshot("class-lists");
        app.tap("classlistmenu/addastudent");
        // The password is made by the server and arrives with the reply to the form, so nobody
        // types it here.
        QVERIFY(padlocked(app, "addastudentmenu/password"));
        app.fill("addastudentmenu/userid", "new one1");
        app.tap("addastudentmenu/savebutton", 100ms);
        // Read 100 ms after the tap: the filled box rests on frame 1, while the empty one has
        // moved on to frame 2.
        QCOMPARE(app.frame("addastudentmenu/useridshake"), 1);
        QCOMPARE(app.frame("addastudentmenu/admissionshake"), 2);
        QCOMPARE(app.text("addastudentmenu/adminnumber/problem"), "Please fill this in.");
        // Beside each box that is wrong, its name stays.
        for (const auto& [box, name] :
             {std::pair{"classname", "Class"}, std::pair{"yeargroup", "Year group, 1 to 13"},
              std::pair{"adminnumber", "Admission number"}}) {
            QCOMPARE(app.text(QString("addastudentmenu/%1/caption").arg(box)), name);
            QVERIFY(app.shows(QString("addastudentmenu/%1/problem").arg(box)));
        }
        // The space of "new one1" was dropped.
        QCOMPARE(app.text("addastudentmenu/userid/caption"), "User id · capitals and digits only");
        app.screenshot("add-incomplete");

        // A box that drops what it does not take says once what it does.
        app.fill("addastudentmenu/classname", "10-a");
        // The dash is dropped and the letter raised, so "10-a" becomes 10A.
        QCOMPARE(app.text("addastudentmenu/classname"), "10A");
        QCOMPARE(app.text("addastudentmenu/classname/caption"), "Class · capitals and digits only");
        app.screenshot("add-refused-character");
        app.fill("addastudentmenu/classname", "10a");
        app.fill("addastudentmenu/yeargroup", "10");
        app.fill("addastudentmenu/adminnumber", "a77");
        app.fill("addastudentmenu/emailaddress", "a-jones+10@st-marys.sch.uk");
        // What was typed is still there after another item of the menu was opened.
        app.tap("classlistmenu/passwords");
        QVERIFY(!app.shows("addastudentmenu"));
        app.tap("classlistmenu/addastudent");
        QCOMPARE(app.text("addastudentmenu/adminnumber"), "a77");
        QCOMPARE(app.text("addastudentmenu/userid"), "NEWONE1");
        // An outright no, an empty answer and a page that is no form at all count alike as a
        // refusal. The connection did work, so connectionerror stays away, and the save button
        // must be back for another try.
        for (const char* refusal : {"success=false", "success=", "<html>"}) {
            app.tap("addastudentmenu/savebutton");
            app.network.take(path::createStudent).replyRaw(refusal);
            QVERIFY(app.shows("refused") && app.shows("addastudentmenu/savebutton"));
            QVERIFY(!app.shows("connectionerror"));
            QCOMPARE(app.text("addastudentmenu/adminnumber/caption"), "Admission number");
        }
        app.wait(3s);
        app.tap("addastudentmenu/savebutton");
        // A refusal that names a field goes beside that box in place of the general notice, with
        // its %20 turned back into spaces.
        app.network.take(path::createStudent)
            .replyRaw("success=false&field=userid&reason=That%20user%20id%20is%20taken.");
        QCOMPARE(app.text("addastudentmenu/userid/problem"), "That user id is taken.");
        QVERIFY(!app.shows("refused"));
        app.screenshot("add-taken");

        app.tap("addastudentmenu/savebutton");
        app.tap("addastudentmenu/savebutton");
        const Posted create = app.network.take(path::createStudent);
        // Year 10 goes out as a leaving year. By the rule tested in leavingYears, 2028 means that
        // the app's date lies in the school year ending in 2027. The admission number keeps its
        // small letter, unlike the user id and class.
        QCOMPARE(create.fields().join(u'&'), "schoolid=7&myuserid=U42&userid=NEWONE1&classname=10A"
                                             "&email=a-jones+10@st-marys.sch.uk&adminnumber=a77"
                                             "&yeargroup=2028");
        create.reply("success", "K7PM2Q");
        app.wait(3s);
        QCOMPARE(app.text("addastudentmenu/password"), "K7PM2Q");
        app.screenshot("add-created");

        app.tap("addastudentmenu/createanotherbutton");
        QCOMPARE(app.text("addastudentmenu/userid"), "");
        app.fill("addastudentmenu/userid", "half");
        app.tap("addastudentmenu/cancelbutton");
        QVERIFY(!app.shows("addastudentmenu") && app.shows("classlistmenu"));
        // Cancelled, it starts afresh.
        app.tap("classlistmenu/addastudent");
        QCOMPARE(app.text("addastudentmenu/userid"), "");
    }

    void aStudentIsFoundEditedAndSaved()
    {
        TestApp app;
        openItem(app, "editastudent");
        // An object is no list of students, so this counts as a failed search and the menu item
        // has to be tapped again to post another.
        answerSearch(app, "{}");
        QVERIFY(app.shows("connectionerror") && !app.shows("editastudentmenu"));
        app.tap("classlistmenu/editastudent", 2s);
        answerSearch(app);
        QCOMPARE(app.rowFrames("editastudentmenu"), QList({3, 7}));
        app.screenshot("students");
        // Ids hold digits, and a search for one keeps them.
        app.fill("editastudentmenu/studentname", "q2");
        QCOMPARE(app.text("editastudentmenu/studentname"), "Q2");
        QVERIFY(app.rows("editastudentmenu").isEmpty());
        app.screenshot("students-no-match");
        // The search raises the letters and looks inside the names, so row 0 is now XAY and not
        // XABY.
        app.fill("editastudentmenu/studentname", "ay");
        app.tapRow("editastudentmenu", 0);
        // The score cannot be changed here, yet it is part of the saved form below.
        QVERIFY(!app.item("editasinglestudent/totalscore").isEnabled());

        app.fill("editasinglestudent/password", "SHORT");
        // 0 and 14 lie just outside the range on either side. The short password is wrong in both
        // rounds, so both problems have to show together.
        for (const char* year : {"0", "14"}) {
            app.fill("editasinglestudent/yeargroup", year);
            app.tap("editasinglestudent/savebutton");
            QVERIFY(app.network.isEmpty());
            // Each box that is wrong says so at once.
            QCOMPARE(app.text("editasinglestudent/yeargroup/problem"), "A number from 1 to 13.");
            QCOMPARE(app.text("editasinglestudent/password/problem"),
                     "8 characters or more, please.");
        }
        app.fill("editasinglestudent/yeargroup", "08");
        // Small letters are raised here as well, and the form below carries NEW-TWO/2.
        app.fill("editasinglestudent/password", "new-two/2");
        app.fill("editasinglestudent/emailaddress", "o'neil.x@st-marys.sch.uk");
        app.tap("editasinglestudent/savebutton");
        QCOMPARE(app.text("editasinglestudent/yeargroup/caption"), "Year group, 1 to 13");
        // The server was reached but did not say "true", so this is a refusal. The failed request
        // further down is the one that counts as a connection error.
        app.network.take(path::saveStudent).reply("success", "perhaps");
        QVERIFY(app.shows("refused") && !app.shows("connectionerror"));
        app.wait(3s);
        app.tap("editasinglestudent/savebutton");
        app.network.take(path::saveStudent).fail();
        app.wait(1500ms);
        QVERIFY(app.shows("connectionerror"));
        app.wait(3s);

        app.tap("editasinglestudent/savebutton");
        const Posted save = app.network.take(path::saveStudent);
        // The password travels as passwordid and the student's id as idvalue. Year 08 goes out as
        // 8: this form sends the year group itself, whereas the form for a new student sends the
        // leaving year. The scores go back as they were read.
        QCOMPARE(save.fields().join(u'&'),
                 "schoolid=7&myuserid=U42&school=Hill School&userid=XAY&passwordid=NEW-TWO/2"
                 "&classname=9B&email=o'neil.x@st-marys.sch.uk&adminnumber=a2&idvalue=12"
                 "&yeargroup=8"
                 "&currentscore=0&totalscore=7");
        save.reply("success", "true");
        app.wait(1s);
        QCOMPARE(app.text("succeeded/message"), "XAY's details are saved.");
        QVERIFY(app.shows("succeeded"));
        app.wait(1s);
        // No tap asks for this search; the successful save brings it about, and by the time it is
        // answered the form has closed and the old search text is gone.
        answerSearch(app, "[]");
        QVERIFY(!app.shows("editasinglestudent"));
        QCOMPARE(app.text("editastudentmenu/studentname"), "");
        QCOMPARE(app.row("editastudentmenu", 0).objectName(), "nostudents");
        app.screenshot("students-none");
        // Letters typed and taken away again: still a school without students, not a failed search.
        app.fill("editastudentmenu/studentname", "Q");
        QVERIFY(app.rows("editastudentmenu").isEmpty());
        app.fill("editastudentmenu/studentname", "");
        QCOMPARE(app.row("editastudentmenu", 0).objectName(), "nostudents");
    }

    void eachBoxSaysWhatIsWrongBeforeTheFormIsSent_data()
    {
        QTest::addColumn<StageDriver::Pointer>("pointer");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("mended");
        // Turns one case into two rows, by mouse and by touch, and marks the second in its name so
        // that the two can be told apart in the results.
        const auto row = [](const char* name, const char* form, const char* box,
                            const QString& typed, const char* problem, const QString& mended) {
            for (const StageDriver::Pointer pointer :
                 {StageDriver::Pointer::Mouse, StageDriver::Pointer::Touch}) {
                const bool touch = pointer == StageDriver::Pointer::Touch;
                QTest::newRow(qPrintable(name + QString(touch ? ", by touch" : "")))
                    << pointer << form << box << typed << problem << mended;
            }
        };
        const char* add = "addastudentmenu";
        const char* edit = "editasinglestudent";
        row("new: two dots", add, "emailaddress", "a..b@school.org",
            "That is not an e-mail address.", "a.b@school.org");
        row("new: Year 14", add, "yeargroup", "14", "A number from 1 to 13.", "9");
        row("new: the whole year", add, "classname", "ALL", "ALL means the whole year.", "10A");
        // Emptying the box mends it: an e-mail address is checked only when there is one.
        row("edit: two dots", edit, "emailaddress", "k..han@school.org",
            "That is not an e-mail address.", "");
        row("edit: short password", edit, "password", "ABC123", "8 characters or more, please.",
            "ABC12345");
        // The sign is refused at the beginning alone; one place further on, the same = is
        // accepted.
        row("edit: formula", edit, "password", "=ABCDEFG", "It may not begin with = - + or @.",
            "A=BCDEFG");
        // 65 characters are one too many, and the 64 that mend it sit exactly on the limit.
        row("edit: long user id", edit, "userid", QString(65, u'A'), "64 characters at most.",
            QString(64, u'A'));
    }

    void eachBoxSaysWhatIsWrongBeforeTheFormIsSent()
    {
        QFETCH(StageDriver::Pointer, pointer);
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(QString, mended);
        TestApp app;
        // Set before the first tap, so the way to the form uses the same pointer as the form
        // itself.
        app.use(pointer);
        if (form == u"addastudentmenu") {
            openItem(app, "addastudent");
            app.fill(form + "/userid", "DAN");
            app.fill(form + "/classname", "10A");
            app.fill(form + "/yeargroup", "10");
            app.fill(form + "/adminnumber", "7");
        } else {
            openItem(app, "editastudent");
            answerSearch(app);
            app.tapRow("editastudentmenu", "XABY");
        }
        // Kept from before the mistake, to prove later that the problem gives way to the name
        // again.
        const QString name = app.text(form + '/' + box + "/caption");
        app.fill(form + '/' + box, typed);
        app.tap(form + "/savebutton");
        QVERIFY(app.network.isEmpty());
        QCOMPARE(app.text(form + '/' + box + "/problem"), problem);
        // The box itself has to hold the problem too, not just the text shown beside it.
        QCOMPARE(app.item(form + '/' + box).property("problem").toString(), problem);
        app.screenshot(QString("problem-%1-%2").arg(form, box));

        // Mended, it is sent, and a box that the server names says why beside it.
        app.fill(form + '/' + box, mended);
        app.tap(form + "/savebutton");
        QCOMPARE(app.text(form + '/' + box + "/caption"), name);
        const Posted sent =
            app.network.take(form == u"addastudentmenu" ? path::createStudent : path::saveStudent);
        // The server complains about the class whichever box was under test, so its reason must
        // follow the field it names and not the box last edited.
        sent.replyRaw("success=false&field=classname&reason=Taken.");
        app.wait();
        QCOMPARE(app.text(form + "/classname/problem"), "Taken.");
        QVERIFY(!app.shows("refused") && !app.shows("connectionerror"));
    }

    void aLongListBuildsOnlyTheRowsInView()
    {
        std::vector<LooseValue> students;
        students.reserve(2000);
        for (int id = 0; id < 2000; ++id)
            students.push_back(LooseValue::object({{"id", id}, {"name", QString("S%1").arg(id)}}));
        TestApp app;
        openItem(app, "editastudent");
        answerSearch(app, LooseValue::array(students).toJson());

        // Rows are made as they come into view: fewer than 20 items exist for 2000 students. The
        // last row must still open its own student.
        QVERIFY(app.row("editastudentmenu", 1999).parentItem()->childItems().size() < 20);
        app.tapRow("editastudentmenu", 1999);
        QCOMPARE(app.text("editasinglestudent/userid"), "S1999");
    }

    void aResetBelongsToTheStudentItWasSentFor()
    {
        TestApp app;
        openItem(app, "editastudent");
        answerSearch(app);
        app.tapRow("editastudentmenu", "XABY");
        app.screenshot("edit-student");
        QVERIFY(!padlocked(app, passwordBox));
        app.tap(resetButton);
        // The box is locked from the tap onwards, so nothing can be typed that the coming password
        // would overwrite.
        QVERIFY(padlocked(app, passwordBox));
        const Posted reset = app.network.take(path::resetPassword);
        QCOMPARE(reset.fields().join(u'&'),
                 "schoolid=7&myuserid=U42&userid=XABY&idvalue=11&yeargroup=10");
        // The reset is still unanswered, and opening the same student again must show that it is
        // under way.
        openInstead(app, "XABY");
        QCOMPARE(app.text(passwordBox), "...Generating new password...");

        openInstead(app, "XAY");
        // The reply for XABY arrives while XAY is open. It must leave this box at OLDTWO and be
        // kept for XABY.
        reset.reply("success", "NEWONE");
        QCOMPARE(app.text(passwordBox), "OLDTWO");
        app.tap(resetButton);
        openInstead(app, "XABY");
        // Now the other way round: the reset of XAY fails while XABY is open, and must not disturb
        // the password shown there.
        app.network.take(path::resetPassword).fail();
        app.wait(3s);
        // NEWONE has replaced the OLDONE that the search returned, and a student who has just been
        // reset is not offered another reset.
        QCOMPARE(app.text(passwordBox), "NEWONE");
        QVERIFY(!app.shows(resetButton));
    }

    void newsOfAResetIsNeverSavedAsThePassword()
    {
        TestApp app;
        openItem(app, "editastudent");
        answerSearch(app);
        app.tapRow("editastudentmenu", "XAY");
        app.tap(resetButton);
        // A success without a password counts as a failure, and the box shows that news for two
        // seconds.
        app.network.take(path::resetPassword).reply("success", "");
        QCOMPARE(app.text(passwordBox), "Failed to create a new password");
        app.screenshot("reset-failed");

        // Saving while the news is in the box must send the old password, not the message. The
        // wait stops one millisecond short of the two seconds, so the next wait crosses the
        // boundary and brings back both the button and OLDTWO.
        app.tap("editasinglestudent/savebutton", 1999ms);
        const Posted save = app.network.take(path::saveStudent);
        QCOMPARE(save["passwordid"], "OLDTWO");
        save.fail();
        QVERIFY(!app.shows(resetButton));
        app.wait(1ms);
        QVERIFY(app.shows(resetButton));
        QCOMPARE(app.text(passwordBox), "OLDTWO");
    }

    void eachKindOfSwitchSendsItsOwnForm()
    {
        constexpr auto sortIt = ActivityKind::SortIt;
        // Starts with nothing selected. The switches below change these rows in place, so each
        // step builds on the one before and their order matters.
        std::vector<TextOptionRow> rows = textOptionRows({});
        QCOMPARE(rows.size(), 896U);
        // This switch has no form to send, which the empty result tells the caller.
        QVERIFY(!switchTextOption(
            rows, positionOf(rows, {"Resources - Food", ActivityKind::DoItImages})));

        const BankRecord& first = bankTable(sortIt).front();
        // Three rows, one within the other: a topic, one kind of activity in it, and a single
        // record of that kind.
        const std::size_t topic = positionOf(rows, {first.topic});
        const std::size_t group = positionOf(rows, {first.topic, sortIt});
        const std::size_t record = positionOf(rows, {first.topic, sortIt, &first});
        const QString entry = R"({"to":"Economic Change / Development","t":"%1","a":"%2"})";

        // One record switched on sends its entry alone, and neither the kind nor the topic above
        // it comes on with it.
        QCOMPARE(switchTextOption(rows, record), u'[' + entry.arg("1", "Sort it") + u']');
        QVERIFY(!rows[topic].on && !rows[group].on);

        // A topic takes its groups with it and sends records of several kinds, in entries that
        // open with t rather than to. Where no form comes back, value_or makes the checks fail
        // instead of reading an empty optional.
        QString sent = switchTextOption(rows, topic).value_or("");
        QVERIFY(sent.startsWith(R"([{"t":"1","a":"Sort it"},)") && sent.contains("Matching"));
        QVERIFY(rows[group].on && !sent.contains(R"("t":"")"));

        // The topic had switched this record on, so the same call now takes it off. The form holds
        // the whole topic: entries with an empty t stand for what is off, and the record's own
        // entry is gone.
        sent = switchTextOption(rows, record).value_or("");
        QVERIFY(sent.startsWith(u'[' + entry.arg("", ""))
                && sent.contains(entry.arg("", "Sort it")));
        QVERIFY(!sent.contains(entry.arg("1", "Sort it")));

        // Switching the group on puts its records back, so no empty t is left. The form still
        // begins with another kind, because it covers more than the group that was tapped.
        sent = switchTextOption(rows, group).value_or("");
        QVERIFY(sent.startsWith(u'[' + entry.arg("1", "True or false")));
        QVERIFY(!sent.contains(R"("t":"")"));
    }

    void rowTextsAreEscaped()
    {
        // The row is given the record's address, so the record has to outlive it. The signs must
        // be escaped exactly once, in the topic as well as in the key.
        const BankRecord record{.topic = "<i>", .key = "1 < 2 & 3"};
        const QString markup = TextOptionRow{"<i>", ActivityKind::Matching, &record}.markup();
        QVERIFY(markup.contains("MATCHING &lt;i&gt;") && markup.contains("1 &lt; 2 &amp; 3"));
    }

    void onlyTheNewestAcceptedSelectionIsKept()
    {
        // The accepted list is JSON text inside a JSON object, which is itself the value of var1.
        const auto accept = [](const Posted& save, const char* sortit) {
            save.reply("var1",
                       LooseValue::object({{"status", "true"}, {"sortit", sortit}}).toJson());
        };
        TestApp app;
        openItem(app, "textselect");
        const QString list = "textoptionselect";
        // The list begins with one row for each entry of booklist(), so its size is the index of
        // the first row after them.
        const int firstRecord = static_cast<int>(booklist().size());
        app.tapRow(list, 1);
        QVERIFY(app.rowTexts(list)[1].contains("REMOVED ALL Economic Change / Development"));
        app.screenshot("text-options");
        app.tapRow(list, firstRecord + 3);
        app.screenshot("text-options-records");
        app.tapRow(list, 700);
        app.screenshot("text-options-long");

        // All three saves are still unanswered, in the order of the taps, which makes saves[2] the
        // newest.
        const std::vector<Posted> saves = app.network.takeAll();
        QCOMPARE(saves.size(), 3U);
        // The newest reply is broken JSON and accepts nothing. The second save is then accepted
        // with an empty list, and the first, older still, comes last with record 1. Its list must
        // be ignored, so sort-it ends empty.
        saves[2].reply("var1", "{");
        accept(saves[1], "[]");
        accept(saves[0], R"([{"title":1}])");
        app.wait();
        QVERIFY(app.shows("connectionerror"));

        // Of 49 sort-it records and their 12 switches none is on. The other lists are as they were.
        app.tap("classlistmenu/textselect");
        // 49 + 12 = 61 rows from the first record onwards. Row 700 belongs to a list that neither
        // accepted reply carried.
        QCOMPARE(app.rowFrames(list).mid(firstRecord, 61), QList<int>(61, rowframe::wrong));
        QCOMPARE(app.rowFrames(list)[700], rowframe::right);
    }

    void eachAdminReplyReportsItsOwnJob()
    {
        TestApp app;
        openItem(app, "admincontrol");
        app.screenshot("admin");
        // One password is not enough: the form marks what is missing and posts nothing.
        app.fill("admincontrolscreen/staffpass", "Secret1");
        app.tap("admincontrolscreen/button1");
        QCOMPARE(app.frame("admincontrolscreen/tick"), 3);
        QVERIFY(app.network.isEmpty());

        app.fill("admincontrolscreen/authentpass", "AUTH9");
        // Both jobs are posted before either is answered, and the later one is answered first.
        const Posted points = runJob(app, "button2");
        const Posted students = runJob(app, "button4");
        QCOMPARE(
            points.fields(),
            QStringList({"schoolid=7", "userid=U42", "staffpass=" + TestApp::scrambled("Secret1"),
                         "authenticpass=" + TestApp::scrambled("AUTH9"), "adminfunction=2"}));
        // Any text but "true" is shown as it came, tags included, and the passwords stay for
        // another try.
        students.reply("var1", "Not <b>today</b>.");
        QCOMPARE(app.text("admincontrolscreen/servermessage"), "Not <b>today</b>.");
        QCOMPARE(app.text("admincontrolscreen/authentpass"), "AUTH9");
        app.screenshot("admin-refused");

        // The message is that of the job answered, not of the button tapped last. Success also
        // empties the password box.
        points.reply("var1", "true");
        QCOMPARE(app.text("admincontrolscreen/servermessage"),
                 "All engagement points have now been cleared.");
        QCOMPARE(app.text("admincontrolscreen/staffpass"), "");
        app.screenshot("admin-done");
    }

    void bulkAddLinksToTheRegister()
    {
        TestApp app;
        openItem(app, "bulkadd");
        app.screenshot("bulk-add");
        app.tap("bulkaddstudents/bulklink");
        QCOMPARE(app.browsed, {QUrl("https://register.example")});
    }
};

// The screens need an application object, which this macro creates before the tests run.
QTEST_MAIN(ClassListsTest)
#include "classlists_test.moc"
