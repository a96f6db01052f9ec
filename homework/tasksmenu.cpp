#include "homework/tasksmenu.h"

#include "activities/engines.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

TasksMenu::TasksMenu(const Shell& shell, const Coursework& coursework, Engines& engines)
    : m_shell(shell)
    , m_coursework(coursework)
    , m_engines(engines)
    , m_panel(shell.stage["textselection2"])
    , m_list(m_panel["scrollPaneworm"], &shell.tapGuard)
{
    m_list.wire([this](int row, const QString&) {
        selectatextbookaddskillsoverview(static_cast<Row>(row));
    });
}

void TasksMenu::skillsoverviewbuttonpress()
{
    m_shell.screens.resetpositions();
    m_shell.menu.select(MainMenu::Tab::Tasks);
    m_panel.raise().setAlpha(0);
    m_panel.tweenTo({.y = place::underMenu, .alpha = 1}, {.ease = Ease::Out});
    m_panel["messages"].setText(
        m_shell.session.isStudent()
            ? tr("Below is a range of pre-designed tasks to help you achieve your best. Select one "
                 "to begin.")
            : tr("Select 'Homework task' to set a task for a specific class or select a "
                 "pre-designed challenge."));
    loadsettaskmenu();
}

void TasksMenu::slideBack()
{
    m_panel.slideToX(0);
}

void TasksMenu::returnFromRun()
{
    m_panel.place({place::left, place::underMenu, 1}).slideToX(0, {.ease = Ease::Out});
}

void TasksMenu::loadsettaskmenu()
{
    const bool hasTask = m_shell.session.isStudent() && !m_coursework.homeworkdata.isEmpty();
    QList<ListRow> rows;
    if (hasTask || m_shell.session.isStaff())
        rows.append({tr("Homework task"), rowframe::task});
    if (hasTask) {
        rows.append({tr("Past homework tasks"), rowframe::task});
        rows.append({tr("Homework results"), rowframe::results});
    }
    m_list.setRows(std::move(rows));
}

void TasksMenu::selectatextbookaddskillsoverview(Row row)
{
    m_shell.stage.clearFocus();
    switch (row) {
    case Row::Task:
        if (m_shell.session.isStaff()) {
            slideOut(place::farLeft);
            emit recipientsWanted();
        } else {
            transitiontohomework(m_coursework.homeworkdata);
        }
        break;
    case Row::PastTasks:
        transitiontohomework(m_coursework.homeworkdataall);
        break;
    case Row::Results:
        m_shell.selection.menuscreen = MenuScreen::HomeworkResults;
        m_shell.web.transitiontoonscreen();
        break;
    }
}

void TasksMenu::transitiontohomework(const HomeworkTask& task)
{
    if (task.isEmpty())
        return;
    if (!m_engines.canRun(task)) {
        Overlays::showAtOnce(m_shell.stage["noactivity"]);
        return;
    }

    m_shell.menu.hide();
    slideOut(place::left, [this, task] {
        m_shell.screens.resetpositions();
        // The main menu has the panel brought back after the run.
        m_engines.transitiontotaskquestion(task);
    });
}

void TasksMenu::slideOut(double x, Action done)
{
    // A quick tap finds the panel still rising, and it must come back at its own height.
    m_panel.tweenTo({x, place::underMenu, 1}, {}, std::move(done));
}

} // namespace orv
