/*
 * Walks the staff and student report screens by tapping named items, and checks the screen, the
 * address of the opened page and the posted requests. Nothing answers by itself here: a tap posts
 * a request, and the test takes it from app.network by its path and replies by hand, so it also
 * decides when and in what order replies arrive. Staff pick a year, get its classes, and go on to
 * a page, an export or a scoreboard. Each run of a test builds its own TestApp, so no sign-in or
 * open screen carries over.
 */
#include "bank/bankrecord.h"
#include "common/loosevalue.h"
#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

// The class screens put rows of their own ahead of these two. In groupselect2 the usage report is
// row 0 and ALL row 1, so 10A is row 2 and 10B row 3.
constexpr char twoClasses[] = R"([{"classname":"10A"},{"classname":"10B"}])";

// The year list must be open already. The tap posts the request for the classes, and the given
// text goes back as var1 just as it stands, so a caller can also pass "[]" for a year without
// classes or "false" to bring up the connection error. The wait gives the screen time to act on
// the reply.
void pickYear(TestApp& app, const QString& year = "10", const QString& classes = twoClasses)
{
    app.tapRow("yeargroupselect", year);
    app.network.take(path::classList).reply("var1", classes);
    app.wait();
}

} // namespace

class ClassReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void classAnalysisLeadsThroughTheChooserToAPage()
    {
        const QString topic = bankTable(ActivityKind::Sequencing).front().topic;
        TestApp app;
        app.signInAsStaff({{"sortit", "[]"}});
        app.tap("classanalysis");
        QCOMPARE(app.item("yeargroupselect").y(), 147);
        QCOMPARE(app.rowTexts("yeargroupselect").join(u' '), "7 8 9 10 11 12 13");
        app.screenshot("years");

        pickYear(app);
        QCOMPARE(app.rowTexts("groupselect2"),
                 QStringList({"The Ferrow / Usage data report", "ALL", "10A", "10B"}));
        QCOMPARE(app.rowFrames("groupselect2"), QList({11, 2, 2, 3}));
        // The usage row's text stands 5 units above the middle of its row.
        const auto textMiddle = [&app](int index) {
            // The y of the text counts from the top of its parent, so adding half the height gives
            // its middle in the same units as the row.
            const QQuickItem& text = app.row("groupselect2", index, "titlebook");
            return text.y() + text.height() / 2;
        };
        // Dividing by 2.0 keeps the half: the usage text is due at 26.5 and the ALL text at 31.5.
        QCOMPARE(textMiddle(0), 63 / 2.0 - 5);
        QCOMPARE(textMiddle(1), 63 / 2.0);
        app.screenshot("classes-plain");
        // The usage report covers the whole year group, so this row opens a page at once, without
        // the topic chooser, and its address carries no class name.
        app.tapRow("groupselect2", 0);
        QCOMPARE(app.webView.page(),
                 "/ORV2/ORVENclassanalysisusagedata.php?userid=U42&schoolid=7&yeargroup=10");
        app.tap("closewebview2/closewebview");

        // Row 3 is 10B. The back button is tapped with a wait of 0ms after the class, and that
        // second tap must not bring the years back: the first choice stands.
        app.tap(app.row("groupselect2", 3), 0ms);
        app.tap("groupselect2/backtomenu");
        QVERIFY(!app.shows("yeargroupselect"));
        app.screenshot("analysis-chooser");
        // The topic is the first in the Sequencing table. Its activity1 opens nothing, which
        // page() reports as "(closed)", while activity7 on the same row does open a page.
        app.tapRow("textselection4", topic, "activity1");
        QCOMPARE(app.webView.page(), "(closed)");
        app.tapRow("textselection4", topic, "activity7");
        // The topic is read back by decoding the address, so the check holds for names with spaces
        // or signs that are encoded there. The "&" in the next check makes 7 the whole value,
        // where "activity=7" alone would also match 70.
        QCOMPARE(fieldValue(decodeForm(app.webView.page().toLatin1()), "chosenbook"), topic);
        QVERIFY(app.webView.page().contains("activity=7&"));
        app.tap("closewebviewview");
        // The summary row sends ALL as the chosen book, with the class still the 10B tapped before
        // the chooser opened.
        app.tapRow("textselection4", "SUMMARY OF ALL TOPICS");
        QCOMPARE(app.webView.page(),
                 "/ORV2/ORVENclassanalysisbcentral.php?yeargroup=10&activity=8&userid=U42"
                 "&chosenbook=ALL&classname=10B&schoolid=7");
        app.tap("closewebviewview");

        app.tap("textselection4/backtomenu");
        app.tap("groupselect2/backtomenu");
        // An empty list is a valid answer: the class screen opens, but without even its usage and
        // ALL rows.
        pickYear(app, "7", "[]");
        QVERIFY(app.shows("groupselect2") && app.rows("groupselect2").isEmpty());
        app.screenshot("classes-none");
    }

    // Runs the test below once for each kind of pointer that addPointers supplies.
    void aDragBlocksTheClassesButNotTheUsageReport_data() { addPointers(); }
    void aDragBlocksTheClassesButNotTheUsageReport()
    {
        std::vector<LooseValue> classes;
        // With the usage row and ALL ahead of them, the twelve classes make 14 rows, and row 4 is
        // 10X3.
        for (int group = 1; group <= 12; ++group)
            classes.push_back(LooseValue::object({{"classname", QString("10X%1").arg(group)}}));
        TestApp app;
        QFETCH(StageDriver::Pointer, pointer);
        app.use(pointer);
        app.signInAsStaff();
        app.tap("classanalysis");
        pickYear(app, "10", LooseValue::array(classes).toJson());

        // The point is worked out once, before the list has moved, and serves both drags, so each
        // starts from the same place on the stage.
        const QPointF start = app.centre(app.row("groupselect2", 4));
        app.drag(start, start - QPointF(0, 30), 0ms);
        // Tapped straight after the drag, the usage row must still open its report.
        app.tap(app.row("groupselect2", 0), 0ms);
        QVERIFY(app.webView.page().startsWith(page::classUsage));
        app.tap("closewebview2/closewebview");

        // The same drag followed by a tap on ALL must open nothing. The second tap on ALL then
        // works, which shows that the block ends by itself.
        app.drag(start, start - QPointF(0, 30), 0ms);
        app.tap(app.row("groupselect2", 1));
        QVERIFY(!app.shows("textselection4"));
        app.tap(app.row("groupselect2", 1));
        QVERIFY(app.shows("textselection4"));
    }

    void onlyTheYearTappedLastOpensItsClasses()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("classanalysis");
        // A reply of "false" counts as a failure: the error shows and the years stay open for
        // another try.
        pickYear(app, "9", "false");
        QVERIFY(app.shows("connectionerror") && app.shows("yeargroupselect"));

        app.tapRow("yeargroupselect", "7");
        app.tapRow("yeargroupselect", "10");
        // Requests for one path are taken in the order they were posted, so the first is for year
        // 7; the yeargroup field of the second confirms it. They are then answered the other way
        // round. If the latest reply won, the last row would be 7X instead of 10B.
        const Posted year7 = app.network.take(path::classList);
        const Posted year10 = app.network.take(path::classList);
        QCOMPARE(year10.fields(), QStringList({"schoolid=7", "userid=U42", "yeargroup=10"}));
        year10.reply("var1", twoClasses);
        year7.reply("var1", R"([{"classname":"7X"}])");
        app.wait();
        QCOMPARE(app.rowTexts("groupselect2").last(), "10B");

        app.tap("groupselect2/backtomenu");
        app.tapRow("yeargroupselect", "8");
        // Opening the class analysis afresh while year 8 is still unanswered gives up that choice,
        // so its reply must leave the years on screen.
        app.tap("classanalysis");
        app.network.take(path::classList).reply("var1", twoClasses);
        app.wait();
        QVERIFY(app.shows("yeargroupselect") && !app.shows("groupselect2"));
    }

    void passwordListsOpenOnScreenAndAsExportsThatCanBeMailed()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("classlists");
        app.tap("classlistmenu/passwords");
        pickYear(app);
        QCOMPARE(app.item("groupselect").y(), 177);
        QCOMPARE(app.rowFrames("groupselect"), QList({2, 3, 2}));
        QCOMPARE(app.row("groupselect", 1, "titlebook").property("text"), "10A");
        app.screenshot("classes-passwords");

        // The on-screen page and both exports take the same query; only the page in front of it
        // differs.
        const QString query = "?yeargroup=10&userid=U42&topic=Passwords&classname=10A&schoolid=7";
        app.tapRow("groupselect", "10A", "onscreenbutton");
        QCOMPARE(app.webView.page(), page::passwords + query);
        app.tap("closewebviewview");
        app.tapRow("groupselect", "10A", "pdf");
        QCOMPARE(app.webView.page(), page::classPdf + query);
        app.screenshot("export-bar");

        // With nothing typed in the box, the button posts no request and shows no note.
        app.tap("closewebview2/emailme");
        QVERIFY(app.network.isEmpty() && !app.shows("closewebview2/mailstatus"));
        const QString status = "closewebview2/mailstatus";
        app.fill("closewebview2/emailittome", "m.patel+10a@hill.example");
        app.tap("closewebview2/emailme");
        // The button is hidden while a request is under way, so the same mail cannot be asked for
        // twice. Each failure below brings it back with the address kept, as the next tap needs no
        // typing.
        QVERIFY(!app.shows("closewebview2/emailme"));
        QCOMPARE(app.text(status), "Sending a copy to m.patel+10a@hill.example…");
        // Three failures get three wordings: no answer at all, a refusal without a reason, and a
        // refusal whose reason is shown after "Not sent:".
        app.network.take(path::emailExport).fail();
        QCOMPARE(app.text(status),
                 "The copy was not sent: the server could not be reached. Please try again.");
        app.tap("closewebview2/emailme");
        app.network.take(path::emailExport).reply("success", "false");
        QCOMPARE(app.text(status), "The copy was not sent. Please try again.");
        app.tap("closewebview2/emailme");
        app.network.take(path::emailExport)
            .replyRaw(encodeForm({{"success", "false"},
                                  {"field", "emailaddress"},
                                  {"reason", "This account has mailed too many exports lately."}}));
        QCOMPARE(app.text(status), "Not sent: This account has mailed too many exports lately.");
        app.tap("closewebview2/emailme");
        const Posted mail = app.network.take(path::emailExport);
        QCOMPARE(mail.fields(), QStringList({"schoolid=7", "emailaddress=m.patel+10a@hill.example",
                                             "userid=U42"}));
        // The note of success is made from the reply: its title comes from the sent field and its
        // address from the to field.
        mail.replyRaw(encodeForm({{"success", "true"},
                                  {"sent", "Passwords - Year 10, class 10A"},
                                  {"to", "m.patel+10a@hill.example"}}));
        QVERIFY(!app.shows("closewebview2/emailme"));
        QCOMPARE(app.text(status),
                 "Sent “Passwords - Year 10, class 10A” to m.patel+10a@hill.example.");
        app.screenshot("export-mailed");

        // Tapping the note gives back the box, and what is typed then replaces the address.
        app.tap(status);
        QVERIFY(!app.shows(status));
        // The text is typed without tapping the box first, so the tap on the note must also have
        // put the cursor there.
        app.type("office@hill.example");
        QCOMPARE(app.text("closewebview2/emailittome"), "office@hill.example");

        // The next export starts without a note, and a late reply to an earlier one says nothing.
        app.tap("closewebview2/closewebview");
        app.tapRow("groupselect", "10A", "csv");
        QCOMPARE(app.webView.page(), page::classCsv + query);
        QVERIFY(app.shows("closewebview2/emailme") && !app.shows(status));
        app.tap("closewebview2/emailme");
        app.tap("closewebview2/closewebview");
        app.tapRow("groupselect", "10A", "pdf");
        // This request was posted from the csv export, which has since been closed for the pdf. It
        // carries the office address, so what was typed outlives the closed page.
        const Posted late = app.network.take(path::emailExport);
        QVERIFY(late.fields().contains("emailaddress=office@hill.example"));
        late.reply("success", "false");
        QVERIFY(app.shows("closewebview2/emailme") && !app.shows(status));
    }

    void aStudentSeesTheirClassRanked()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("scoreboard");
        // The scoreboard has been asked for but not answered, and until then a tap on the profile
        // opens nothing.
        app.tap("editprofile");
        QVERIFY(!app.shows("editingprofile"));
        app.network.take(path::studentScoreboard).reply("var1", "false");
        app.wait();
        QVERIFY(app.shows("connectionerror") && !app.shows("textselection3"));

        app.tap("scoreboard", 3s);
        const Posted request = app.network.take(path::studentScoreboard);
        // The field is called schoolname, yet it carries the school's number, 7.
        QCOMPARE(request.fields(), QStringList({"schoolname=7", "userid=U42"}));
        // Scores come as text, as numbers or as an empty list. They must be ranked as numbers: 10
        // goes above 9, while as text "9" would come first. The name TEN%2 must show unchanged,
        // though QString::arg would take %2 for a place to fill.
        request.reply("var1", R"([{"username":"NONE","score":[]},
            {"username":"NINE","score":"9","totalscore":"90","match":"1"},
            {"username":"TEN%2","score":"10","totalscore":11,"match":0},
            {"username":"ALSONINE","score":9,"totalscore":9}])");
        app.wait(1s);
        // NINE and ALSONINE both have 9 points but get places 2 and 3, not a shared one. NONE,
        // whose score is an empty list, drops from first in the reply to the fourth row. Only NINE
        // has a match of 1, and its row alone has frame 8.
        QCOMPARE(app.rowTexts("textselection3").first(3),
                 QStringList({"1. TEN%2\nCurrent points: 10, All points: 11",
                              "2. NINE\nCurrent points: 9, All points: 90",
                              "3. ALSONINE\nCurrent points: 9, All points: 9"}));
        QCOMPARE(app.rowFrames("textselection3"), QList({3, 8, 3, 3}));
        app.screenshot("scoreboard-student");
    }

    void theStaffBoardSwitchesViewsAndKeepsTheLastOne()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("scoreboard");
        pickYear(app);
        app.screenshot("classes-scoreboard");
        app.tapRow("groupselect", "WEEKLY LEAGUE TABLE");
        QVERIFY(app.webView.page().startsWith(page::leagueTable));
        app.tap("closewebviewview");

        app.tapRow("groupselect", "ALL", "onscreenbutton");
        const Posted request = app.network.take(path::staffScoreboard);
        QCOMPARE(request.fields(),
                 QStringList({"schoolname=7", "userid=U42", "yeargroup=10", "classname=ALL"}));
        // By current points OWN leads with 9, and EXACT and FEW follow with 5 each. By achievement
        // EXACT and OWN tie on 100, one sent as a number and the other as text, and keep the order
        // of the reply, so OWN is second. Its idvalue is the user id of the signed-in teacher.
        request.reply("var1", R"([
            {"username":"EXACT","score":5,"totalscore":350,"achievementscore":100,"idvalue":1},
            {"username":"FEW","score":5,"totalscore":100,"achievementscore":0,"idvalue":2},
            {"username":"OWN","score":9,"totalscore":"351","achievementscore":"100","idvalue":"U42"}])");
        app.wait(1s);
        const QStringList engagement = app.rowTexts("textselection3b");
        QCOMPARE(engagement[1], "2. EXACT\nCurrent points: 5, All points: 350");
        QCOMPARE(app.rowFrames("textselection3b"), QList({8, 3, 3}));
        app.screenshot("scoreboard-engagement");

        app.tap("textselection3b/scoreboardtoggledot");
        QCOMPARE(app.rowTexts("textselection3b")[1], "2. OWN\nCurrent achievement points: 100");
        QCOMPARE(app.rowFrames("textselection3b"), QList({3, 6, 3}));
        app.screenshot("scoreboard-achievement");
        // The dot and the toggle itself both switch the view, and switching back must give the
        // very same rows.
        app.tap("textselection3b/scoreboardtoggle");
        QCOMPARE(app.rowTexts("textselection3b"), engagement);

        // The board is left in the achievement view before it is closed. Opening it for another
        // class then shows that the view was kept, and the header says so even when the list is
        // empty.
        app.tap("textselection3b/scoreboardtoggle");
        app.tap("closewebviewview");
        QVERIFY(!app.shows("textselection3b"));
        app.tapRow("groupselect", "10A", "onscreenbutton");
        app.network.take(path::staffScoreboard).reply("var1", "[]");
        app.wait(1s);
        QCOMPARE(app.text("textselection3b/scoreboardheader"),
                 "Here is the achievement scoreboard");
        app.screenshot("scoreboard-empty");
    }
};

QTEST_MAIN(ClassReportsTest)
#include "classreports_test.moc"
