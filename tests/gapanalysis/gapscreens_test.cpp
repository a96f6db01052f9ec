/*
 * Drives the gap analysis screens as a student and as staff. A test taps, takes the request that
 * the tap caused, checks its fields and answers it by hand, so it also decides when a reply
 * arrives or fails. Two helpers bring a fresh app to the list of sheets or into the first sheet.
 * Most checks concern marks: which are accepted, how they are posted, and that none are lost
 * without the user being told.
 */
#include "common/paths.h"
#include "platform/stage.h"
#include "tests/gapanalysis/markboxes.h"

#include <QQuickWindow>

using namespace orv;
using namespace orv::test;

namespace {

// One id is text and the other a number, as both forms must work. The tests rely on row 0 being
// sheet 5 and row 1 being sheet 6.
const QString twoNames = R"([{"name":"First","id":"5"},{"name":"Second","id":6}])";

// Builds a sheet whose questions 1.1, 1.2 and so on are each out of 4. The saved marks are 3, none
// and "2" whatever the number of rows, so later rows start without one. The extras are raw JSON
// members for the first row and must begin with a comma.
QString sheetOf(int rows, const QString& firstRowExtras = {})
{
    QStringList questions;
    for (int row = 1; row <= rows; ++row) {
        questions.append(QString(R"({"skill":"Skill","questionno":"1.%1","mark":4%2})")
                             .arg(row)
                             .arg(row == 1 ? firstRowExtras : QString()));
    }
    return R"({"gapanalysis":[)" + questions.join(u',') + R"(],"myresults":[3,null,"2"]})";
}

// Signs in by itself, so it needs an app that has not been used yet.
void openSheetList(TestApp& app)
{
    app.signInAsStudent();
    app.tap("gapanalysis");
    app.tap("examboardchoice/aqa");
    app.network.take(path::gapSheetList).reply("var1", twoNames);
    app.wait();
}

// Opens row 0, which is why the saves that follow carry gapid 5.
void openOwnSheet(TestApp& app, const QString& sheet)
{
    openSheetList(app);
    app.tapRow("gapsheetselection", 0, "dataentry");
    app.network.take(path::ownGapSheet).reply("var1", sheet);
    app.wait();
}

} // namespace

class GapScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // The test runs once for each row that addPointers adds, and fetches that row's pointer before
    // touching the app.
    void aStudentsMarksAreKeptWhereverTheyWereTyped_data() { addPointers(); }
    void aStudentsMarksAreKeptWhereverTheyWereTyped()
    {
        TestApp app;
        QFETCH(StageDriver::Pointer, pointer);
        app.use(pointer);
        // Seventy rows are more than the 64 marks that a save carries, so the warning at the end
        // can be tested.
        openOwnSheet(app, sheetOf(70));
        QVERIFY(!app.shows("takeatest") && !app.shows("examboardchoice"));
        // Out of 4, the saved 3 gives frame 6, the missing mark counts as 0 and gives 4, and the 2
        // gives 7.
        QCOMPARE(app.rowFrames("gapsheetcomplete").first(3), QList({6, 4, 7}));
        QCOMPARE(markIn(app, 1), "0");

        // A drag that starts on a box scrolls, and erases nothing.
        const QPointF box = app.centre(app.row("gapsheetcomplete", 2, "datavalue"));
        app.drag(box, box - QPointF(0, 60));
        enterMark(app, 0, "");
        // The x is not taken, but the zeros stay in the box as typed; the save below sends plain
        // 3.
        enterMark(app, 1, "0x03");
        QCOMPARE(markIn(app, 1), "003");
        // Row 63 is question 64, the last one that is saved. It is far down the list, so the marks
        // typed at the top have to survive the scrolling.
        enterMark(app, 63, "3");
        app.tap("savebutton");

        const Posted save = app.network.take(path::saveOwnGapSheet);
        // The emptied box is sent as 0, and the third mark is sent although nobody touched it.
        QCOMPARE(save.fields().first(6),
                 QStringList({"schoolid=7", "gapid=5", "userid=U42", "gapoutcome1=0",
                              "gapoutcome2=3", "gapoutcome3=2"}));
        QCOMPARE(save.fields().last(), "gapoutcome64=3");
        // The colours follow the new marks 0, 3 and 2 before the server has answered.
        QCOMPARE(app.rowFrames("gapsheetcomplete").first(3), QList({4, 6, 7}));
        save.reply("success", "true");
        // The server accepted the save, yet the message still appears, because the rows after the
        // 64th were not sent.
        QVERIFY(app.shows("marksnotsaved"));
        QVERIFY(app.text("marksnotsaved/message").contains("first 64"));
    }

    void typedMarksAreNotLeftWithoutAWord_data() { addPointers(); }
    void typedMarksAreNotLeftWithoutAWord()
    {
        TestApp app;
        QFETCH(StageDriver::Pointer, pointer);
        app.use(pointer);
        // Opens the same sheet again from the list, with the marks of a fresh reply and not those
        // typed before.
        const auto reopen = [&] {
            app.tapRow("gapsheetselection", 0, "dataentry");
            app.network.take(path::ownGapSheet).reply("var1", sheetOf(3));
            app.wait();
        };
        openOwnSheet(app, sheetOf(3));
        // Nothing typed: back leaves at once.
        app.tap("gapsheetcomplete/backtomenu");
        QVERIFY(!app.shows("unsavedmarks") && !app.shows("gapsheetcomplete"));

        reopen();
        enterMark(app, 1, "2");
        app.tap("gapsheetcomplete/backtomenu");
        // Going back with a typed mark only asks; nothing is sent until an answer is chosen.
        QVERIFY(app.shows("unsavedmarks") && app.network.isEmpty());
        app.tap("unsavedmarks/nobutton");
        QVERIFY(!app.shows("unsavedmarks") && app.shows("gapsheetcomplete"));
        QCOMPARE(markIn(app, 1), "2");

        // Saving from the question leaves once the server has the marks, and not before.
        app.tap("gapsheetcomplete/backtomenu");
        app.tap("unsavedmarks/savebutton");
        app.network.take(path::saveOwnGapSheet).reply("success", "false");
        app.wait();
        // A refused save must not close the sheet, or the typed mark would be lost with it.
        QVERIFY(app.shows("gapsheetcomplete") && app.shows("marksnotsaved"));
        app.wait(4s);
        app.tap("gapsheetcomplete/backtomenu");
        app.tap("unsavedmarks/savebutton");
        const Posted save = app.network.take(path::saveOwnGapSheet);
        // The second attempt still carries the typed 2, so the refusal did not reset it.
        QCOMPARE(save["gapoutcome2"], "2");
        save.reply("success", "true");
        app.wait();
        QVERIFY(!app.shows("gapsheetcomplete") && !app.shows("unsavedmarks"));

        // Once saved, the marks are no longer unsaved.
        reopen();
        enterMark(app, 0, "1");
        app.tap("savebutton");
        app.network.take(path::saveOwnGapSheet).reply("success", "true");
        app.wait();
        QCOMPARE(app.text("succeeded/message"), "The marks are saved.");
        // With three rows everything fits in the save, so success is reported without the warning
        // about 64 marks.
        QVERIFY(app.shows("succeeded") && !app.shows("marksnotsaved"));
        app.tap("gapsheetcomplete/backtomenu");
        QVERIFY(!app.shows("unsavedmarks") && !app.shows("gapsheetcomplete"));
    }

    void tabGoesFromEachMarkToTheNext()
    {
        TestApp app;
        // The maximum is raised to 12 because marks from 1 to 12 are typed below, and a digit that
        // takes a mark above its maximum is refused.
        openOwnSheet(app, sheetOf(12).replace(R"("mark":4)", R"("mark":12)"));
        // Rows that come back into view are made from the bottom up.
        enterMark(app, 11, "");
        // Emptying the first box also leaves the cursor there, so the loop starts typing at
        // question 1.
        enterMark(app, 0, "");
        for (int mark = 1; mark <= 12; ++mark) {
            app.type(QString::number(mark));
            app.press(Qt::Key_Tab);
        }
        // The last Tab has nowhere further to go and stays on question 12, so one step back is
        // question 11. The 4 typed there replaces the 11 instead of being added to it.
        app.press(Qt::Key_Backtab);
        app.type("4");
        app.tap("savebutton");

        const Posted save = app.network.take(path::saveOwnGapSheet);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(save["gapoutcome" + QString::number(k)], QString::number(k == 11 ? 4 : k));
    }

    void aSaveThatDoesNotSucceedKeepsTheMarks()
    {
        TestApp app;
        openOwnSheet(app, sheetOf(3));
        enterMark(app, 1, "4");
        app.tap("savebutton");
        // An empty reply is no success, even though the request itself went through.
        app.network.take(path::saveOwnGapSheet).replyRaw("");
        QCOMPARE(app.text("marksnotsaved/message"), "The marks were not saved. Please try again.");
        app.tap("savebutton");
        app.network.take(path::saveOwnGapSheet).fail();
        app.tap("savebutton");
        // After an empty reply and a failed request, a third tap still posts the typed 4.
        QCOMPARE(app.network.take(path::saveOwnGapSheet)["gapoutcome2"], "4");
    }

    void aMarkAboveItsMaximumIsRefusedAtTheBox_data() { addPointers(); }
    void aMarkAboveItsMaximumIsRefusedAtTheBox()
    {
        TestApp app;
        QFETCH(StageDriver::Pointer, pointer);
        app.use(pointer);
        // Saved before the boxes were limited, or before the template's maximum was lowered.
        QString sheet = sheetOf(3);
        // The extra mark goes in second place and pushes the others along. The second row now
        // holds 12345, the third has no mark, and the old "2" belongs to no row.
        openOwnSheet(app, sheet.replace(R"("myresults":[3,)", R"("myresults":[3,"12345",)"));
        QCOMPARE(app.rowFrames("gapsheetcomplete").at(1), 2);
        QCOMPARE(app.row("gapsheetcomplete", 1, "problem").property("text").toString(),
                 "Above the maximum");

        // Out of 4: a digit that would go above it is not taken, and the row says why.
        enterMark(app, 0, "3");
        // Added to the 3 it would make 39, which is above 4, so the box keeps 3.
        app.type("9");
        QCOMPARE(markIn(app, 0), "3");
        QCOMPARE(app.row("gapsheetcomplete", 0, "problem").property("text").toString(),
                 "At most 4");
        app.screenshot("gap-mark-refused");
        // Each of these digits alone is above 4, so none is taken and the box stays empty until
        // the 4 below, which also clears the message.
        enterMark(app, 2, "98765");
        QCOMPARE(markIn(app, 2), "");
        app.type("4");
        QCOMPARE(markIn(app, 2), "4");
        QVERIFY(!app.row("gapsheetcomplete", 2, "problem").isVisible());

        // The server would refuse the whole sheet, so the app names the row first.
        app.tap("savebutton");
        QVERIFY(app.network.isEmpty() && app.shows("marksnotsaved"));
        QVERIFY2(app.text("marksnotsaved/message")
                     .contains("question 1.2 has 12345 marks, but is out of 4"),
                 qPrintable(app.text("marksnotsaved/message")));
        app.screenshot("gap-mark-too-high");
        app.wait(3s);
        // The saved 12345 gives way, but 5 is still too high and leaves the box empty. Only the 2
        // makes the sheet fit to be sent.
        enterMark(app, 1, "5");
        QCOMPARE(markIn(app, 1), "");
        app.type("2");
        app.tap("savebutton");
        const Posted save = app.network.take(path::saveOwnGapSheet);
        QCOMPARE(save["gapoutcome1"] + ' ' + save["gapoutcome2"] + ' ' + save["gapoutcome3"],
                 "3 2 4");
        // A server that refuses says why.
        save.replyRaw(encodeForm({{"success", "false"},
                                  {"field", "gapoutcome2"},
                                  {"reason", "Question 1.2 is out of 4, not 5."}}));
        QCOMPARE(app.text("marksnotsaved/message"),
                 "The marks were not saved: Question 1.2 is out of 4, not 5.");
    }

    void feedForwardAndTheWayBack()
    {
        const QString panel = "completefeedforward/";
        TestApp app;
        openOwnSheet(app,
                     sheetOf(2, R"(,"ff1":"Why?","ff1answer":"So.","ff1c":"file:/etc/passwd")"));
        // Only the first row was given feed-forward members, so only that row shows the button.
        QVERIFY(!app.row("gapsheetcomplete", 1, "feedforward").isVisible());
        app.tapRow("gapsheetcomplete", 0, "feedforward");
        // The panel hides the save button of the sheet beneath it, and without an ff2 there is no
        // second question.
        QVERIFY(!app.shows("savebutton") && !app.shows(panel + "question2"));
        // The button turns the card over each time: the first tap shows the answer, the second the
        // question again.
        for (const char* shown : {"So.", "Why?"}) {
            app.tap(panel + "question1/revealans");
            QCOMPARE(app.text(panel + "question1/question"), shown);
        }
        app.tap(panel + "weblink");
        // The link is a file: address. It must not reach the web view, and the connection error
        // appears in its place.
        QVERIFY(!app.webView.address && app.shows("connectionerror"));
        app.tap("closewebviewview");

        app.tap(panel + "backtomenu");
        QVERIFY(app.shows("savebutton"));
        app.tap("gapsheetcomplete/backtomenu");
        QCOMPARE(app.frame("gapanalysis"), 2);
        // The board chosen earlier is still in force after coming back, so the other one stays
        // dimmed.
        QCOMPARE(app.item("examboardchoice/ocr").opacity(), 0.5);
        app.tapRow("gapsheetselection", 1, "report");
        QCOMPARE(app.webView.page(),
                 "/ORV2/ORVENexportgapanalysispdf2.php?gapanalysisnumber=6&schoolid=7&userid=U42");
        // A page that does not load leaves the bar and says so, not the bar alone.
        app.wait(5s);
        // Waiting alone is not a failure; the error may appear only once the page reports that it
        // did not load.
        QVERIFY(!app.shows("connectionerror"));
        app.webView.failToLoad();
        app.wait();
        QVERIFY(!app.webView.address && app.shows("connectionerror"));
        app.tap("closewebview2/closewebview");

        app.tap("gapsheetselection/filteronoff");
        // Switching the filter asks for the list again, with the year and board kept and
        // filterschool set to 1.
        QCOMPARE(app.network.take(path::gapSheetList).fields(),
                 QStringList({"analysisyeargroup=10", "schoolid=7", "analysisexamboard=2",
                              "filterschool=1", "userid=U42"}));
    }

    void aStudentMailsAnExportToTheAddressOnTheirAccountAlone_data()
    {
        QTest::addColumn<QString>("email");
        // An account without an address holds "2000" in this field, and the app must treat that as
        // empty.
        QTest::newRow("without one") << "2000";
        QTest::newRow("with one") << "ann@hill.example";
    }
    void aStudentMailsAnExportToTheAddressOnTheirAccountAlone()
    {
        QFETCH(QString, email);
        TestApp app;
        app.signInAsStudent({{"email", email}});
        app.tap("gapanalysis");
        app.tap("examboardchoice/aqa");
        app.network.take(path::gapSheetList).reply("var1", twoNames);
        app.wait();
        app.tapRow("gapsheetselection", 1, "report");
        app.screenshot("export-bar-student-" + QString(QTest::currentDataTag()).replace(' ', '-'));

        const QString own = email == "2000" ? QString() : email;
        QCOMPARE(app.text("closewebview2/emailittome"), own);
        // The attempt to type another address must leave the box as it was, whether it was empty
        // or filled.
        app.fill("closewebview2/emailittome", "friend@elsewhere.example");
        QCOMPARE(app.text("closewebview2/emailittome"), own);
        // The box says, where it is empty, that the profile is where an address is added.
        const QList<QQuickItem*> parts = app.item("closewebview2/emailittome").childItems();
        // The hint has to be visible exactly when the account has no address. With one, the same
        // text must still be found among the children, but hidden.
        QVERIFY(std::ranges::any_of(parts, [&](const QQuickItem* part) {
            return part->isVisible() == own.isEmpty()
                   && part->property("text").toString().contains("Edit profile");
        }));

        app.tap("closewebview2/emailme");
        // Without an address, the button must not send a request at all.
        if (own.isEmpty())
            QVERIFY(app.network.isEmpty());
        else
            QCOMPARE(app.network.take(path::emailExport)["emailaddress"], own);
    }

    void theRevealButtonsKeepTheirOutlineOnASmallScreen()
    {
        const QString pane = "completefeedforward/question1";
        TestApp app;
        QQuickWindow& window = app.stage().window();
        window.resize(360, 640);
        openOwnSheet(app, sheetOf(1, R"(,"ff1":"Why?","ff1answer":"So.")"));
        app.tapRow("gapsheetcomplete", 0, "feedforward");
        app.wait(1s);
        // Frame 1 is the button before the answer is revealed and frame 2 after it, so both of its
        // pictures are checked.
        for (const int frame : {1, 2}) {
            if (frame == 2) {
                app.tap(pane + "/revealans");
                app.wait();
            }
            QQuickItem& button = app.item(pane + "/revealans");
            // The edges are mapped to the window's coordinates because the pixels are read from a
            // picture of the whole window.
            const QRectF edges = button.mapRectToScene(button.boundingRect());
            const QImage image = window.grabWindow();
            // Somewhere across each edge, a pixel is mostly the outline's colour.
            const auto darkest = [&](double edge) {
                // A low red value marks the outline. The scan runs down one column, 30 to the
                // right of the button's left side, and takes a few rows around the edge since
                // scaling may shift the line: for an edge at 100.4 it reads rows 98 to 102.
                int red = 255;
                for (int y = qFloor(edge) - 2; y <= qCeil(edge) + 1; ++y)
                    red = std::min(red, qRed(image.pixel(qRound(edges.left() + 30), y)));
                return red;
            };
            QVERIFY2(darkest(edges.top()) < 110 && darkest(edges.bottom()) < 110,
                     qPrintable(QString("frame %1: %2 at the top and %3 at the bottom")
                                    .arg(frame)
                                    .arg(darkest(edges.top()))
                                    .arg(darkest(edges.bottom()))));
        }
        app.screenshot("feedforward-small");
    }

    void marksGoToTheSheetThatWasOpened()
    {
        TestApp app;
        openSheetList(app);
        app.tapRow("gapsheetselection", 0, "dataentry");
        // The reply "false" holds no sheet, so the list stays and there is nothing to save.
        app.network.take(path::ownGapSheet).reply("var1", "false");
        app.wait();
        QVERIFY(!app.shows("gapsheetcomplete") && !app.shows("savebutton"));

        // The first sheet is asked for, but before its reply comes the report of the second is
        // opened and closed. The late reply must still open sheet 5, and the save must go there
        // and not to the row tapped last.
        app.tapRow("gapsheetselection", 0, "dataentry");
        app.tapRow("gapsheetselection", 1, "report");
        app.tap("closewebview2/closewebview");
        app.network.take(path::ownGapSheet).reply("var1", sheetOf(1));
        app.wait();
        app.tap("savebutton");
        QCOMPARE(app.network.take(path::saveOwnGapSheet)["gapid"], "5");
    }

    void theStaffRoadThereAndBack()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("gapanalysis");
        app.tap("gapanalysissteps/retrieveresults");
        app.tapRow("yeargroupselect", "11");
        app.network.take(path::classList).reply("var1", R"([{"classname":"11A"}])");
        app.wait();
        app.tapRow("groupselect2", "11A");
        app.tapRow("examboardselect", "OTHER");
        // A failed request leaves the boards in place, so the same one can be tapped again and
        // sends a new request.
        app.network.take(path::gapSheetList).fail();
        app.wait();
        app.tapRow("examboardselect", "OTHER");
        const Posted list = app.network.take(path::gapSheetList);
        QCOMPARE(list["analysisexamboard"], "5");
        QCOMPARE(list["analysisyeargroup"], "11");
        list.reply("var1", twoNames);
        app.wait();

        // A register that does not come leaves the sheets to tap again, not an empty list.
        app.tapRow("gapsheetselection", 1, "dataentry");
        app.network.take(path::studentRegister).fail();
        app.wait();
        QVERIFY(app.shows("gapsheetselection") && !app.shows("studentregisterselect"));
        app.tapRow("gapsheetselection", 1, "dataentry");
        app.network.take(path::studentRegister)
            .reply("var1", R"([{"name":"NOID","id":""},{"name":"BLEE","id":31}])");
        // This student has no id to ask for, so an error is shown. The next student can then be
        // chosen from the same list.
        app.tapRow("studentregisterselect", "NOID");
        QVERIFY(app.shows("setuperroruploading"));
        app.tapRow("studentregisterselect", "BLEE");
        const Posted sheet = app.network.take(path::studentGapSheet);
        QCOMPARE(sheet.fields(),
                 QStringList({"schoolid=7", "userid=U42", "idvalue=31", "gapnumber=6"}));
        sheet.reply("var1", sheetOf(1));
        app.wait();
        app.tap("savebutton");
        const Posted save = app.network.take(path::saveStudentGapSheet);
        // Staff save on behalf of a student, so the student's id and name, the year and the class
        // go along with the marks. All of them come from the choices made on the way here.
        QCOMPARE(
            save.fields().first(8),
            QStringList({"schoolid=7", "userid=U42", "gapid=6", "chosenid=31", "chosenname=BLEE",
                         "yeargroup=11", "classname=11A", "gapoutcome1=3"}));
        save.reply("success", "true");
        QVERIFY(!app.shows("marksnotsaved"));

        // The screens are left in the reverse order of opening. Each must be showing before its
        // own back button is tapped, so a step that skipped a screen would be caught.
        for (const QString screen : {"gapsheetcomplete", "studentregisterselect",
                                     "gapsheetselection", "examboardselect", "groupselect2"}) {
            QVERIFY2(app.shows(screen), qPrintable(screen));
            app.tap(screen + "/backtomenu");
        }
        QVERIFY(app.shows("yeargroupselect") && app.shows("gapanalysissteps"));
    }

    void aReplyMarksTheTemplateThatItWasSentFor()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("gapanalysis");
        app.tap("gapanalysissteps/edittemplate");
        app.network.take(path::gapTemplateList).reply("var1", twoNames);

        // A delete takes the students' marks with it, so only a second answer sends it.
        app.tapRow("gapeditlist", 1, "deletebutton");
        QCOMPARE(app.text("deletetemplate/message"),
                 "\"Second\" will be deleted, with every student's marks on it.");
        app.screenshot("gap-delete-template");
        app.tap("deletetemplate/nobutton");
        QVERIFY(!app.shows("deletetemplate") && app.network.isEmpty());
        // Both deletes are confirmed before either is answered, so two requests are waiting at
        // once.
        for (const int row : {0, 1}) {
            app.tapRow("gapeditlist", row, "deletebutton");
            app.tap("deletetemplate/yesbutton");
        }
        const Posted first = app.network.take(path::deleteGapTemplate);
        QCOMPARE(first["gapid"], "5");
        first.reply("success", "false");
        // The first reply concerns sheet 5, so only row 0 may change to the failed mark. Row 1 was
        // tapped last, but its own request is still open and it keeps its frame.
        QCOMPARE(tickOf(app, 0), 3);
        QCOMPARE(tickOf(app, 1), 1);

        app.network.take(path::deleteGapTemplate).reply("success", "true");
        // A delete that succeeds makes the app ask for the list again, and the rows shown are
        // those of the new reply.
        app.network.take(path::gapTemplateList).reply("var1", "[]");
        QVERIFY(app.rows("gapeditlist").isEmpty());
    }
};

QTEST_MAIN(GapScreensTest)
#include "gapscreens_test.moc"
