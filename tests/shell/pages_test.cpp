/*
 * Checks which address each opener of Pages gives for a menu screen, a kind of user and a
 * selection. One table holds the cases; a single loop builds a Pages for each, calls the opener
 * through a member pointer and compares the whole address, so the order of the query's keys counts
 * too.
 */
#include "common/sessionstate.h"
#include "shell/pages.h"
#include "shell/selection.h"

#include <QTest>

using namespace orv;

namespace {

struct Case
{
    // An empty `address` means that the opener must give no page.
    MenuScreen menuscreen;
    double staffmember;
    std::optional<Page> (Pages::*opener)() const;
    QString address;
};

} // namespace

class PagesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachOpenerLeadsToItsPage()
    {
        using enum MenuScreen;
        // userid stands twice in this query, and the comparison expects both.
        const QString gapKeys =
            "?yeargroup=10&userid=U&gapanalysisnumber=5&classname=10A&schoolid=S&userid=U";
        const QString homeworkKeys = "?chosenyeargroup=9&userid=U&classname=ALL&schoolid=S";
        // HomeworkResults shows the part that staffmember plays: 1 leads to the class page, 0 to
        // the individual one, and 2 to none.
        const Case cases[] = {
            {Passwords, 1, &Pages::onScreen,
             "ORVENonscreenanalysiscentral.php?yeargroup=10&userid=U&topic=Passwords&classname=10A&schoolid=S"},
            {ClassAnalysis, 1, &Pages::onScreen,
             "ORVENclassanalysisbcentral.php?yeargroup=10&activity=3&userid=U&chosenbook=A%20%2F%20B&classname=10A&schoolid=S"},
            {HomeworkResults, 1, &Pages::onScreen, "ORVENhomeworkresults.php" + homeworkKeys},
            {HomeworkResults, 0, &Pages::onScreen,
             "ORVENhomeworkresultsallindividual.php?userid=U&schoolid=S"},
            {HomeworkResults, 2, &Pages::onScreen, ""},
            {HomeworkResultsAll, 1, &Pages::onScreen, "ORVENhomeworkresultsall.php" + homeworkKeys},
            {DoItEvidence, 0, &Pages::onScreen, "ORVENserveimage.php?image=58&userid=U&schoolid=S"},
            {GapAnalysis, 0, &Pages::pdfExport,
             "ORVENexportgapanalysispdf2.php?gapanalysisnumber=5&schoolid=S&userid=U"},
            {GapAnalysis, 1, &Pages::pdfExport, "ORVENexportgapanalysispdfcentral.php" + gapKeys},
            {GapAnalysis, 1, &Pages::csvExport, "ORVENexportgapanalysiscsvcentral.php" + gapKeys},
            {Scoreboard, 1, &Pages::csvExport,
             "ORVENexporttocsvcentral.php?yeargroup=10&userid=U&topic=Scoreboard&classname=10A&schoolid=S"},
            {GapAnalysis, 1, &Pages::classGapSheet, "ORVENgapanalysiswebviewcentral.php" + gapKeys},
            {Passwords, 1, &Pages::classGapSheet, ""},
            {GapAnalysis, 1, &Pages::gapTemplateCsv,
             "ORVENgapeditcsv.php?schoolid=S&userid=U&gapid=5"},
            {GapAnalysis, 0, &Pages::gapTemplateCsv, ""},
        };

        for (const Case& c : cases) {
            const SessionState session{
                .userid = "U", .schoolid = "S", .staffmember = c.staffmember};
            // The same selection serves all the cases, with distinct values so that a mixed-up key
            // shows. The homework pages take "9" and "ALL" from it where others take 10 and "10A",
            // and "A / B" must come out encoded as A%20%2F%20B.
            const Selection selection{c.menuscreen, 10, "10A", "A / B", 3, 58, "9", "ALL", 5};
            const std::optional<Page> page = (Pages(session, selection).*c.opener)();
            // A missing page and an empty expected address both become a null string, so they
            // match. The first mismatch ends the test, leaving later cases unchecked.
            QCOMPARE(page ? page->path + u'?' + encodeForm(page->query) : QString(),
                     c.address.isEmpty() ? QString() : "/ORV2/" + c.address);
        }
    }
};

QTEST_APPLESS_MAIN(PagesTest)
#include "pages_test.moc"
