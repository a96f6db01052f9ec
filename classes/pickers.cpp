/*
 * Leads staff from a year group to a class and, for class analysis, on to a topic, by sliding one
 * panel out to the left while the next comes in from the right. Each pick is written to the shared
 * Selection before the next step starts, and route() reads the menuscreen there to choose the
 * height, the title and which of the two class panels is used. The classes come from the app
 * server, so that step waits for a reply; the year groups and topics are built on the spot. The
 * last pick hands over to the web view.
 */
#include "classes/pickers.h"

#include "classes/pickerrows.h"
#include "common/classrequests.h"
#include "common/loosevalue.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {
namespace {

// One past the numbers that the activity buttons give, so the summary cannot be mistaken for a
// single kind.
constexpr int summaryActivity = 8;

} // namespace

// Taps are wired once, here, while the lists are still without rows from this class. Later steps
// only replace the rows.
Pickers::Pickers(const Shell& shell, const QuestionBank& bank)
    : m_shell(shell)
    , m_bank(bank)
    , m_yeargroupselect(shell.stage["yeargroupselect"])
    , m_groupselect(shell.stage["groupselect"])
    , m_groupselect2(shell.stage["groupselect2"])
    , m_chooser(shell.stage["textselection4"])
    , m_years(m_yeargroupselect["scrollPaneworm"])
    , m_exportClasses(m_groupselect["scrollPaneworm"], &shell.tapGuard)
    , m_plainClasses(m_groupselect2["scrollPaneworm"], &shell.tapGuard)
    , m_topics(m_chooser["scrollPaneworm"])
{
    m_years.wire([this](int row, const QString&) { selectayeargroup(row); });

    // Both class panels behave alike. The captured references name a stage clip and a member list,
    // not locals of this lambda, so they outlast the call.
    const auto wireClassList = [this](Clip& panel, ScrollList& list) {
        panel["backtomenu"].wire([this, &panel] { gofromgrouptoyeargroup(panel); });
        list.wire(
            [this, &list](int row, const QString& button) { selectagroup(list.at(row), button); });
    };
    wireClassList(m_groupselect, m_exportClasses);
    wireClassList(m_groupselect2, m_plainClasses);

    m_topics.wire(
        [this](int row, const QString& button) { selectaanalaysisactivity(row, button); });
    m_chooser["backtomenu"].wire([this] { gofromtextselectiontogroupselect(); });
}

void Pickers::classanalysisbuttonpress()
{
    m_shell.screens.resetpositions();
    m_shell.selection.menuscreen = MenuScreen::ClassAnalysis;
    prepareyeargroupscreen();
}

void Pickers::passwordsbuttonpress()
{
    m_shell.selection.menuscreen = MenuScreen::Passwords;
    prepareyeargroupscreen();
}

// The title and height come from route(), which is why menuscreen has to be set first.
void Pickers::prepareyeargroupscreen()
{
    m_years.setRows(yearGroupRows());
    m_yeargroupselect["route"].setText(route().title);
    m_yeargroupselect.slideToY(route().y, {.ease = Ease::Out});
}

// Worked out anew at each step instead of being stored, so it follows menuscreen. Screens without
// a case of their own, Passwords among them, get the class rows with buttons and no title.
Pickers::Route Pickers::route() const
{
    switch (m_shell.selection.menuscreen) {
    case MenuScreen::Scoreboard:
        return {.y = place::picker, .hasExports = true, .title = tr("Scoreboards")};
    case MenuScreen::ClassAnalysis:
        return {.y = place::picker, .hasExports = false, .title = tr("Class analysis")};
    case MenuScreen::GapAnalysis:
        return {.y = place::underBar, .hasExports = false};
    default:
        return {.y = place::underBar, .hasExports = true};
    }
}

void Pickers::selectayeargroup(int row)
{
    // The row's text is the bare number that yearGroupRows wrote, so row 3 gives 10 without this
    // code knowing which year comes first.
    m_shell.selection.selectedyeargroup = m_years.at(row).text.toInt();
    transitiontogroupscreen();
}

void Pickers::transitiontogroupscreen()
{
    m_shell.overlays.checkingdetails.fadeTo(1);
    // Must come before the guard below is made. If Year 7 and then Year 8 are tapped, the reply
    // for Year 7 is out of date and is not shown under the Year 8 heading.
    m_request.advance();
    m_shell.server.post(
        request::classList(m_shell.session, QString::number(m_shell.selection.selectedyeargroup)),
        m_shell.screens.visit().guard(
            m_request.guard([this](const FormReply& reply) { onLoginCompletegrouplist(reply); })));
}

void Pickers::onLoginCompletegrouplist(const FormReply& reply)
{
    // Comes before the check, so that the wait ends on a failure too.
    m_shell.overlays.checkingdetails.fadeTo(0);
    // A failure arrives as the text "false". No panel has moved yet, so the year groups stay up
    // for another tap.
    if (reply.var1() == u"false") {
        Overlays::showAtOnce(m_shell.overlays.connectionerror);
        return;
    }

    const Route current = route();
    const LooseValue datagrouplist = LooseValue::parse(reply.var1());
    if (current.hasExports) {
        const bool withLeagueTable = m_shell.selection.menuscreen == MenuScreen::Scoreboard;
        m_exportClasses.setRows(groupliststage2(datagrouplist, withLeagueTable));
    } else {
        m_plainClasses.setRows(groupliststage1(datagrouplist));
    }

    // Must agree with the choice of list above, or the rows would be filled on one panel while the
    // other slides in.
    Clip& classes = current.hasExports ? m_groupselect : m_groupselect2;
    classes["route"].setText(current.title);
    classes["backtomenu"].setText(tr("Year %1 classes").arg(m_shell.selection.selectedyeargroup));
    // Placing it at the route's height first leaves only a sideways movement to animate.
    classes.place({place::farRight, current.y}).slideToX(0);
    // A quick reply finds the year groups still rising, and they must end at their own height.
    m_yeargroupselect.tweenTo({place::farLeft, current.y});
}

// Either class panel can be the one on show, so the wiring passes in its own. The year groups
// still have their rows and need no rebuilding.
void Pickers::gofromgrouptoyeargroup(Clip& from)
{
    m_yeargroupselect.slideToX(0);
    from.slideToX(place::farRight);
}

void Pickers::selectagroup(const ListRow& row, const QString& button)
{
    // Tested before selectedgroup is set, because this row's text is the title of a report and not
    // a class.
    if (row.frame == rowframe::usageData) {
        selectclassanalysisusagedata();
        return;
    }

    m_shell.selection.selectedgroup = row.text;
    // The button is looked at before the screen. A name other than these two, or the empty name of
    // a tap on the row itself, falls through to the choice by menuscreen and frame.
    if (button == u"pdf")
        m_shell.web.transitiontoexporttopdf();
    else if (button == u"csv")
        m_shell.web.transitiontoexporttocsv();
    else if (m_shell.selection.menuscreen == MenuScreen::ClassAnalysis)
        transitiontobookselectionanalysis();
    else if (row.frame == rowframe::leagueTable)
        m_shell.web.transitiontoleaguetableanalysis();
    else
        m_shell.web.transitiontoonscreen();
}

// The usage row exists only in the plain class list, which is filled for class analysis and gap
// analysis, so the second branch serves gap analysis.
void Pickers::selectclassanalysisusagedata()
{
    if (m_shell.selection.menuscreen == MenuScreen::ClassAnalysis)
        m_shell.web.transitiontoclassanalysisusagedata();
    else
        m_shell.web.transitiontoclassanalysisusagedatab();
}

// The topics come from the question bank at hand, so the panel can slide in without a request. The
// one that leaves is m_groupselect2, because route() gives class analysis no exports.
void Pickers::transitiontobookselectionanalysis()
{
    const Selection& picked = m_shell.selection;
    m_topics.setRows(analysisRows(m_bank));
    m_chooser["route"].setText(route().title);
    m_chooser["backtomenu"].setText(picked.selectedgroup == everything
                                        ? tr("All of Year %1").arg(picked.selectedyeargroup)
                                        : tr("Class %1").arg(picked.selectedgroup));
    m_chooser.place({place::farRight, place::picker}).slideToX(0);
    m_groupselect2.slideToX(place::farLeft);
}

void Pickers::selectaanalaysisactivity(int row, const QString& button)
{
    // Only the summary row takes a tap itself. The buttons are activity1 to activity7.
    const bool isSummary = button.isEmpty();
    // The last character of the button's name is its number, so "activity3" gives 3. This works
    // for single digits only.
    m_shell.selection.chosenactivity = isSummary ? summaryActivity : button.back().digitValue();
    m_shell.selection.chosenbook = isSummary ? everything : m_topics.at(row).text;
    m_shell.web.transitiontoonscreen();
}

void Pickers::gofromtextselectiontogroupselect()
{
    m_groupselect2.slideToX(0);
    m_chooser.slideToX(place::farRight);
}

} // namespace orv
