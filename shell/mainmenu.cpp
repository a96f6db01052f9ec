/*
 * Runs the main menu from one table that ties each stage control to a signal, an audience and, for
 * the tabs, a tab value. Showing, hiding and selecting loop over that table, so a control's role
 * and tab are decided by its row. A tap does no work here: it emits the row's signal for whoever
 * is connected. On the way back from another screen the menu is shown first, and the kind of
 * screen that ended then decides what appears under it.
 */
#include "shell/mainmenu.h"

#include "common/coursework.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"

namespace orv {
namespace {

using Tab = MainMenu::Tab;

enum class Audience { Everyone, Students, Staff };

struct MenuControl
{
    const char* name;
    void (MainMenu::*tapped)();
    Audience audience = Audience::Everyone;
    Tab tab = Tab::None;
};

constexpr MenuControl controls[] = {
    {"takeatest", &MainMenu::takeatestTapped, Audience::Everyone, Tab::TakeATest},
    {"skillsoverview", &MainMenu::skillsoverviewTapped, Audience::Everyone, Tab::Tasks},
    {"gapanalysis", &MainMenu::gapanalysisTapped, Audience::Everyone, Tab::GapAnalysis},
    {"scoreboard", &MainMenu::scoreboardTapped, Audience::Everyone, Tab::Scoreboard},
    {"editprofile", &MainMenu::editprofileTapped, Audience::Students},
    {"classlists", &MainMenu::classlistsTapped, Audience::Staff},
    {"classanalysis", &MainMenu::classanalysisTapped, Audience::Staff},
    {"logout", &MainMenu::logoutTapped},
};

constexpr int idleFrame = 1;
constexpr int selectedFrame = 2;

} // namespace

MainMenu::MainMenu(Stage& stage, const SessionState& session, const Coursework& coursework,
                   ScreenReset& screens, Overlays& overlays)
    : m_stage(stage)
    , m_session(session)
    , m_coursework(coursework)
    , m_screens(screens)
    , m_overlays(overlays)
{}

void MainMenu::show()
{
    // A session that is not a student's counts as staff here. Controls of the other role are made
    // invisible and get no handler.
    const Audience role = m_session.isStudent() ? Audience::Students : Audience::Staff;
    for (const MenuControl& control : controls) {
        const bool offered = control.audience == Audience::Everyone || control.audience == role;
        Clip& clip = m_stage[control.name].setVisible(offered);
        if (offered)
            clip.fadeTo(1).wire([this, tapped = control.tapped] { emit(this->*tapped)(); });
    }
}

void MainMenu::hide()
{
    for (const MenuControl& control : controls)
        m_stage[control.name].fadeTo(0).unwire();
}

void MainMenu::select(Tab tab)
{
    // Tab::None matches no tab, so select(Tab::None) turns all the tabs idle. Rows without a tab
    // must be skipped: their None would equal that argument and put them in the selected frame.
    for (const MenuControl& control : controls) {
        if (control.tab != Tab::None)
            m_stage[control.name].setFrame(control.tab == tab ? selectedFrame : idleFrame);
    }
}

void MainMenu::backtomainmenu(From backfromactivity)
{
    m_stage["backtomenu"].fadeTo(0);
    m_stage["questionprogress"].fadeTo(0);
    show();

    switch (backfromactivity) {
    case From::SignIn:
        select(Tab::None);
        // The start page is handed to the delayed reset instead of being shown now, because a
        // reset parks it.
        m_stage["markit"].fadeTo(0, {}, m_screens.delayedReset([this] { showStart(); }));
        break;
    case From::Activity:
        returnToChooser();
        break;
    case From::Homework:
        returnToTasks();
        break;
    }
}

void MainMenu::showStart()
{
    Clip& page = m_stage["startpage"];
    // A student with 3 questions reads "Your homework task of 3 questions is under Tasks." and
    // sees the assignment symbol; with 0 the text points to practice and the symbol is terrain.
    // Staff get terrain whatever the count.
    const qsizetype questions = m_coursework.homeworkdata.size();
    if (!m_session.isStudent())
        page["message"].setText(tr("Set and follow homework under Tasks, see how your classes "
                                   "are doing under Class analysis, and look after their "
                                   "accounts under Class lists."));
    else if (questions > 0)
        page["message"].setText(
            (questions == 1
                 ? tr("Your homework task of 1 question is under Tasks.")
                 : tr("Your homework task of %1 questions is under Tasks.").arg(questions))
            + u' ' + tr("Or practise any topic under Take a test."));
    else
        page["message"].setText(tr("No homework is set for you just now. Practise any topic "
                                   "under Take a test."));
    page["symbol"].set("name", m_session.isStudent() && questions > 0 ? "assignment" : "terrain");
    page.raise().place({.y = place::underMenu, .alpha = 0}).fadeTo(1);
}

void MainMenu::returnToChooser()
{
    select(Tab::TakeATest);
    emit chooserReturned();

    // Stopping the tween first keeps a running fade from overwriting the zero, such as the one
    // backtomainmenu() has just started on backtomenu.
    for (const char* control : {"markit", "nextqu", "backtomenu", "cancelbutton", "savebutton"})
        m_stage[control].stopTween().setAlpha(0).setVisible(false);
    for (const char* overlay : {"saving", "noactivity", "checkingdetails", "fadedbackground"})
        m_stage[overlay].stopTween().setAlpha(0);
    // fadedbackground takes taps even when it cannot be seen, so the zero alpha alone would leave
    // the screen blocked.
    m_overlays.releaseInput();
}

void MainMenu::returnToTasks()
{
    select(Tab::Tasks);
    m_stage["markit"].setVisible(false);
    m_stage["nextqu"].setVisible(false);
    emit tasksReturned();
}

} // namespace orv
