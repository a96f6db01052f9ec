#pragma once

#include <QObject>

namespace orv {

class Overlays;
class ScreenReset;
class Stage;
struct Coursework;
struct SessionState;

/// The four tabs, the role's buttons and Log out, and the ways back to them.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    enum class Tab { None, TakeATest, Tasks, GapAnalysis, Scoreboard };
    enum class From { SignIn, Activity, Homework };

    MainMenu(Stage& stage, const SessionState& session, const Coursework& coursework,
             ScreenReset& screens, Overlays& overlays);

    /// Fades in and wires the controls of the user's role.
    void show();
    /// Fades them out and unwires them, for a screen that takes the whole stage.
    void hide();
    void select(Tab tab);

    /// Shows the menu, over the screen that the user left for the one that has now ended.
    void backtomainmenu(From backfromactivity);
    /// The page under the menu when no road is open, which says where to begin. The next screen
    /// reset parks it.
    void showStart();

signals:
    void takeatestTapped();
    void skillsoverviewTapped();
    void gapanalysisTapped();
    void scoreboardTapped();
    void editprofileTapped();
    void classlistsTapped();
    void classanalysisTapped();
    void logoutTapped();

    // The menu is back after an activity, over the screen that it was opened from, which is to
    // slide back in.
    void chooserReturned();
    void tasksReturned();

private:
    void returnToChooser();
    void returnToTasks();

    Stage& m_stage;
    const SessionState& m_session;
    const Coursework& m_coursework;
    ScreenReset& m_screens;
    Overlays& m_overlays;
};

} // namespace orv
