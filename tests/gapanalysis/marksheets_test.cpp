/*
 * Takes gap analysis through its screens against one demo server that both tests share. The first
 * test enters marks as a student, then as a teacher for somebody else, and looks for both in the
 * CSV export and the analysis page. The second uploads template files and tells a taken file from
 * a refused one by the row's tick frame and by downloading the template again. Both read pages
 * through pageBehind, which closes the web view again so that the next tap lands on the list.
 */
#include "tests/gapanalysis/markboxes.h"

using namespace orv;
using namespace orv::test;

namespace {

void openFirstSheetAsStudent(TestApp& app)
{
    app.tap("gapanalysis");
    app.screenshot("gap-boards");
    // A board's name fits its button whole, not broken in the middle.
    for (const char* board : {"edexcel", "aqa", "ocr", "wjec", "other"})
        QCOMPARE(app.item(QString("examboardchoice/%1/caption").arg(board))
                     .property("lineCount")
                     .toInt(),
                 1);
    app.tap("examboardchoice/aqa");
    app.screenshot("gap-sheets");
    app.tapRow("gapsheetselection", 0, "dataentry");
}

// Takes its page from row 0 of the list. The body is fetched while the web view is still open, and
// either of two close buttons may be up, so the one that shows is tapped.
QByteArray pageBehind(TestApp& app, const QString& list, const QString& button,
                      const QByteArray& accept = "*/*")
{
    app.tapRow(list, 0, button);
    QByteArray body = app.fetchPage(accept);
    app.tap(app.shows("closewebview2") ? "closewebview2/closewebview" : "closewebviewview");
    return body;
}

// Gives the first line with the student's id anywhere in it, or an empty string if there is none,
// on which the callers' contains checks then fail.
QString lineOf(const QByteArray& csv, const QString& student)
{
    return QString::fromUtf8(csv).split(u'\n').filter(student).value(0);
}

} // namespace

/// Gap analysis from end to end, against the real server.
class MarkSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void aStudentAndATeacherEnterMarks()
    {
        TestApp app({.server = &m_server});
        app.signIn(m_server.student());
        openFirstSheetAsStudent(app);
        const QStringList marks{"2", "2", "3", "3", "4", "8", "0"};
        for (int row = 0; row < marks.size(); ++row)
            enterMark(app, row, marks[row]);
        app.tap("savebutton");
        app.tap("gapsheetcomplete/backtomenu");
        app.tapRow("gapsheetselection", 0, "dataentry");
        // Row 5 is the sixth mark. It is read after leaving the sheet and opening it again, not
        // from the box as it was typed.
        QCOMPARE(markIn(app, 5), "8");
        // Out of 3, the box takes no 12.
        enterMark(app, 3, "12");
        // The saved 3 gives way to the 1, and the 2 is then refused because 12 is more than 3.
        QCOMPARE(markIn(app, 3), "1");
        QCOMPARE(app.row("gapsheetcomplete", 3, "problem").property("text").toString(),
                 "At most 3");
        enterMark(app, 4, "4");
        app.screenshot("gap-sheet");

        app.tapRow("gapsheetcomplete", 1, "feedforward");
        app.tap("completefeedforward/question2/revealans");
        app.screenshot("gap-feedforward");
        app.tap("completefeedforward/weblink");
        QCOMPARE(app.webView.address, QUrl(app.text("completefeedforward/weblink/weblink")));
        app.tap("closewebviewview");
        app.tap("completefeedforward/backtomenu");
        // The two marks typed since the save are not dropped without a word.
        app.tap("gapsheetcomplete/backtomenu");
        QVERIFY(app.shows("unsavedmarks") && app.shows("gapsheetcomplete"));
        app.screenshot("gap-unsaved");
        app.tap("unsavedmarks/leavebutton");
        QVERIFY(!app.shows("unsavedmarks"));
        QVERIFY(pageBehind(app, "gapsheetselection", "report").startsWith("%PDF"));
        app.logOut();

        app.signIn(m_server.teacher());
        app.tap("gapanalysis");
        app.tap("gapanalysissteps/retrieveresults");
        app.tapRow("yeargroupselect", "10");
        app.screenshot("gap-classes");
        app.tapRow("groupselect2", "10A");
        app.screenshot("gap-staff-boards");
        app.tapRow("examboardselect", "AQA");
        app.screenshot("gap-staff-sheets");
        app.tapRow("gapsheetselection", 0, "dataentry");
        app.screenshot("gap-register");
        // This must be somebody other than the student above: the four 1s would overwrite the
        // start of that student's marks and the first export check would fail.
        const QString other = app.rowTexts("studentregisterselect").last();
        app.tapRow("studentregisterselect", other);
        for (int row = 0; row < 4; ++row)
            enterMark(app, row, "1");
        app.tap("savebutton");
        app.tap("gapsheetcomplete/backtomenu");
        app.tap("studentregisterselect/backtomenu");

        const QByteArray csv = pageBehind(app, "gapsheetselection", "dataexport", "text/csv");
        // The line still reads 2,2,3,3,4,8,0, so the 1 left unsaved in row 3 was dropped on
        // leaving.
        QVERIFY(lineOf(csv, m_server.student().userid).contains(marks.join(u',')));
        // The commas at both ends make the four marks whole fields, so that an 11 cannot pass for
        // a 1.
        QVERIFY(lineOf(csv, other).contains(",1,1,1,1,"));
        const QString sheet = pageBehind(app, "gapsheetselection", "dataanalysis");
        QVERIFY(sheet.contains(other) && sheet.contains(m_server.student().userid));
    }

    void aTeacherReplacesATemplateFromItsOwnCsv()
    {
        TestApp app({.server = &m_server});
        app.signIn(m_server.teacher());
        app.tap("gapanalysis");
        app.tap("gapanalysissteps/uploadtemplate");
        app.screenshot("gap-upload");
        app.tap("gapanalysissteps/edittemplate");
        const QByteArray csv = pageBehind(app, "gapeditlist", "templatecsv", "text/csv");
        // Uploads the content to one row and returns its tick: 2 goes with a template that was
        // replaced, 3 with one that stayed as it was.
        const auto replace = [&app](int row, const QByteArray& content) {
            app.tapRow("gapeditlist", row, "uploadtemplate");
            app.filePicker.pick(content);
            app.wait();
            return tickOf(app, row);
        };

        // The file came from row 0, so row 1 must refuse it even though it is a well-formed
        // template.
        QCOMPARE(replace(1, csv), 3);
        QCOMPARE(replace(0, QByteArray(csv).replace("School id (keep),", "School id (keep),9")), 3);
        QCOMPARE(replace(0, {}), 3);
        // The length 9 is given because the literal holds a zero byte, at which it would otherwise
        // end after four bytes.
        QCOMPARE(replace(0, QByteArray("\x89PNG\0\xFF\r\n,", 9).repeated(40)), 3);
        // After the refusals, row 0 still gives back the very bytes it gave at first.
        QCOMPARE(pageBehind(app, "gapeditlist", "templatecsv", "text/csv"), csv);

        const QByteArray changed = QByteArray(csv).replace("\nMarks,", "\nMarks,1");
        // If the file had no line starting with "Marks,", the replacement would change nothing and
        // the upload below would prove nothing.
        QVERIFY(changed != csv);
        QCOMPARE(replace(0, changed), 2);
        app.screenshot("gap-templates");
        QCOMPARE(pageBehind(app, "gapeditlist", "templatecsv", "text/csv"), changed);
    }

private:
    DemoServer m_server;
};

QTEST_MAIN(MarkSheetsTest)
#include "marksheets_test.moc"
