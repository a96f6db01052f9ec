#include "bank/bankrecord.h"
#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

constexpr char twoClasses[] = R"([{"classname":"10A"},{"classname":"10B"}])";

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
        app.screenshot("classes-plain");
        app.tapRow("groupselect2", 0);
        QCOMPARE(app.webView.page(),
                 "/ORV2/ORVENclassanalysisusagedata.php?userid=U42&schoolid=7&yeargroup=10");
        app.tap("closewebview2/closewebview");

        app.tapRow("groupselect2", "10B");
        app.screenshot("analysis-chooser");
        app.tapRow("textselection4", topic, "activity1");
        QCOMPARE(app.webView.page(), "(closed)");
        app.tapRow("textselection4", topic, "activity7");
        QCOMPARE(fieldValue(decodeForm(app.webView.page().toLatin1()), "chosenbook"), topic);
        QVERIFY(app.webView.page().contains("activity=7&"));
        app.tap("closewebviewview");
        app.tapRow("textselection4", "SUMMARY OF ALL TOPICS");
        QCOMPARE(app.webView.page(),
                 "/ORV2/ORVENclassanalysisbcentral.php?yeargroup=10&activity=8&userid=U42"
                 "&chosenbook=ALL&classname=10B&schoolid=7");
        app.tap("closewebviewview");

        app.tap("textselection4/backtomenu");
        app.tap("groupselect2/backtomenu");
        pickYear(app, "7", "[]");
        QVERIFY(app.shows("groupselect2") && app.rows("groupselect2").isEmpty());
        app.screenshot("classes-none");
    }

    void onlyTheYearTappedLastOpensItsClasses()
    {
        TestApp app;
        app.signInAsStaff();
        app.tap("classanalysis");
        pickYear(app, "9", "false");
        QVERIFY(app.shows("connectionerror") && app.shows("yeargroupselect"));

        app.tapRow("yeargroupselect", "7");
        app.tapRow("yeargroupselect", "10");
        const Posted year7 = app.network.take(path::classList);
        const Posted year10 = app.network.take(path::classList);
        QCOMPARE(year10.fields(), QStringList({"schoolid=7", "userid=U42", "yeargroup=10"}));
        year10.reply("var1", twoClasses);
        year7.reply("var1", R"([{"classname":"7X"}])");
        app.wait();
        QCOMPARE(app.rowTexts("groupselect2").last(), "10B");

        app.tap("groupselect2/backtomenu");
        app.tapRow("yeargroupselect", "8");
        app.tap("classanalysis");
        app.network.take(path::classList).reply("var1", twoClasses);
        app.wait();
        QVERIFY(app.shows("yeargroupselect") && !app.shows("groupselect2"));
    }
};

QTEST_MAIN(ClassReportsTest)
#include "classreports_test.moc"
