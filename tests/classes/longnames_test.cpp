/*
 * Feeds very long names into the places that show them and measures whether the labels still fit.
 * The names arrive in the sign-in data or in hand-made replies, and each test then opens the
 * screens and passes their labels to Misfits, which collects descriptions of the faults. The list
 * is checked near the end of a test, so one run reports all the labels that do not fit, not just
 * the first. A screenshot of each screen is taken along the way.
 */
#include "common/paths.h"
#include "tests/homework/teacher.h"
#include "tests/support/legibility.h"
#include "tests/support/testapp.h"

#include <QFont>
#include <QJSValue>

using namespace orv;
using namespace orv::test;

namespace {

// Names come from the server, which sets no limit to them. The app's own boxes allow no spaces.
const QString longSchool = "The Hillside Academy of Geography and Environmental Studies";
// This and the student's name are single words, so a label cannot make them fit by breaking the
// line at a space. The names of the school and the sheet do have spaces.
const QString longClass = "10GEOGRAPHYFIELDWORKSETTHREE";
const QString longStudent = "ALEXANDRAWINTERBOTTOMSMYTHE";
const QString longSheet =
    "AQA GCSE Geography Paper 1: Living with the Physical Environment, June 2024";

// A list with this one class. It is row 2 in groupselect2, after the usage report and ALL, but row
// 1 in groupselect, where only ALL comes before it.
QString classList()
{
    return LooseValue::array({LooseValue::object({{"classname", longClass}})}).toJson();
}

/// The labels that do not fit what they show.
class Misfits : public QStringList
{
public:
    // An empty answer from misfit means that the label fits. A fault is kept and the test goes on.
    void check(QQuickItem& label)
    {
        if (QString fault = misfit(label); !fault.isEmpty())
            append(fault);
    }
};

/// Whether the control, text and all, lies left of the item and within the stage.
bool standsLeftOf(QQuickItem& control, QQuickItem& text, QQuickItem& item)
{
    // The text's rectangle is first turned into the control's own coordinates, as contains() means
    // something only when both rectangles are measured from the same corner.
    const QRectF drawn = text.mapRectToItem(&control, text.boundingRect());
    const QRectF bounds = control.boundingRect();
    // Each x counts from the item's parent, so the control and the item need the same parent for
    // this to hold. Touching is allowed: a control at x 10 with width 100 passes beside an item at
    // x 110.
    return bounds.contains(drawn) && control.x() >= 0 && control.x() + control.width() <= item.x();
}

} // namespace

/// Long names from the server, in the places that show them.
class LongNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // One sign-in serves all three parts. The class analysis, the password lists and the student
    // list are opened one after another from wherever the last part ended.
    void staffScreens()
    {
        TestApp app;
        Misfits faults;
        app.signInAsStaff({{"schoolname", longSchool}});
        // A caption with room enough keeps its size, in the tightest of buttons too.
        const QQuickItem& privacy = app.item("privacypolicybutton/caption");
        // font holds the size asked for and fontInfo the size really used after any shrinking to
        // fit, so the two are equal only if the caption was not made smaller. fontInfo reaches C++
        // as a script value, hence the QJSValue.
        QCOMPARE(privacy.property("fontInfo").value<QJSValue>().property("pixelSize").toInt(),
                 privacy.property("font").value<QFont>().pixelSize());

        app.tap("classanalysis");
        app.tapRow("yeargroupselect", "10");
        app.network.take(path::classList).reply("var1", classList());
        app.wait();
        faults.check(app.row("groupselect2", 2, "titlebook"));
        app.tapRow("groupselect2", longClass);
        QQuickItem& back = app.item("textselection4/backtomenu");
        // The button's text must be whole, and its caption is measured separately, since a
        // property can hold the full name while the drawn label cuts it.
        QCOMPARE(back.property("text").toString(), "Class " + longClass);
        faults.check(app.item("textselection4/backtomenu/caption"));
        QVERIFY(standsLeftOf(back, app.item("textselection4/backtomenu/caption"),
                             app.item("textselection4/heading")));
        app.screenshot("chooser-long-class");

        app.tap("classlists");
        app.tap("classlistmenu/passwords");
        app.tapRow("yeargroupselect", "10");
        app.network.take(path::classList).reply("var1", classList());
        app.wait();
        faults.check(app.row("groupselect", 1, "titlebook"));
        app.screenshot("passwords-long-class");

        app.tap("classlistmenu/editastudent");
        // The students come back under the name success, not var1 as the classes do.
        app.network.take(path::searchStudents)
            .reply("success", LooseValue::array({LooseValue::object({{"id", 1},
                                                                     {"name", longStudent},
                                                                     {"yeargroup", "10"},
                                                                     {"classname", longClass}})})
                                  .toJson());
        app.wait(1s);
        faults.check(app.row("editastudentmenu", 0, "studentname"));
        faults.check(app.row("editastudentmenu", 0, "classname"));
        app.screenshot("students-long-names");
        app.tapRow("editastudentmenu", 0);
        // The box named schoolid shows the school's name, which came with the sign-in and not with
        // the student.
        QCOMPARE(app.text("editasinglestudent/schoolid"), longSchool);
        faults.check(app.item("editasinglestudent/schoolid/readout"));
        app.screenshot("student-long-school");

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Follows the chain from year to class, exam board, sheet and student, where each choice opens
    // the next list. The long class, sheet and student names all come up on the way to the marks.
    void aStudentsMarksNameThem()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("gapanalysis");
        app.tap("gapanalysissteps/retrieveresults");
        app.tapRow("yeargroupselect", "11");
        app.network.take(path::classList).reply("var1", classList());
        app.wait();
        app.tapRow("groupselect2", longClass);
        app.tapRow("examboardselect", "OTHER");
        app.network.take(path::gapSheetList)
            .reply(
                "var1",
                LooseValue::array({LooseValue::object({{"name", longSheet}, {"id", 6}})}).toJson());
        app.wait();
        Misfits faults;
        faults.check(app.row("gapsheetselection", 0, "titlebook"));
        app.tapRow("gapsheetselection", 0, "dataentry");
        app.network.take(path::studentRegister)
            .reply("var1",
                   LooseValue::array({LooseValue::object({{"name", longStudent}, {"id", 31}})})
                       .toJson());
        app.wait();
        app.tapRow("studentregisterselect", longStudent);
        // The marks come as an object with a gapanalysis list inside, unlike the plain lists
        // before it. One question is enough to open the sheet.
        app.network.take(path::studentGapSheet)
            .reply("var1", R"({"gapanalysis":[{"skill":"Rivers","questionno":"1","mark":4}]})");
        app.wait();

        QQuickItem& back = app.item("gapsheetcomplete/backtomenu");
        QCOMPARE(back.property("text").toString(), "Marks of " + longStudent);
        faults.check(app.item("gapsheetcomplete/backtomenu/caption"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The button may grow with the name, but its right edge must stay within 480: from x 20 it
        // could be 460 wide at most.
        QVERIFY(back.x() + back.width() <= 480);
        app.screenshot("marks-long-name");
    }

    // Tapping the year posts the request for its classes, and tapping the class posts the one for
    // its students, so each reply must be given before the next row can be tapped.
    void homeworkRecipients()
    {
        TestApp app;
        app.signInAsStaff();
        openRecipients(app);
        app.tapRow(years, "Year 10");
        app.network.take(path::classList).reply("var1", classList());
        app.tapRow(classes, longClass);
        // Students are identified by qmxid in this list, while the register used for the marks has
        // id.
        app.network.take(path::studentRegister)
            .reply("var1",
                   LooseValue::array({LooseValue::object({{"name", longStudent}, {"qmxid", 11}})})
                       .toJson());
        app.wait();
        Misfits faults;
        faults.check(app.row(classes, 0, "selectednames"));
        faults.check(app.row(students, 0, "selectednames"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        app.screenshot("recipients-long-names");
    }

    void aStudentsProfileAndScoreboard()
    {
        TestApp app;
        // A student picks no class, so the long name comes with the sign-in itself.
        app.signInAsStudent({{"classname", longClass}});
        app.tap("editprofile");
        Misfits faults;
        faults.check(app.item("editingprofile/classname/readout"));
        app.screenshot("profile-long-class");
        // The profile is closed again before the scoreboard is opened.
        app.tap("cancelbutton");
        app.tap("scoreboard", 3s);
        app.network.take(path::studentScoreboard)
            .reply("var1", LooseValue::array({LooseValue::object({{"username", longStudent},
                                                                  {"score", "1200"},
                                                                  {"totalscore", "98000"},
                                                                  {"match", 1}})})
                               .toJson());
        app.wait(1s);
        faults.check(app.row("textselection3", 0, "titlebook"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        app.screenshot("scoreboard-long-name");
    }
};

QTEST_MAIN(LongNamesTest)
#include "longnames_test.moc"
