/*
 * Builds the list behind the Tasks tab from who is signed in and which homework is held, starts a
 * run from a tapped row, and refreshes the held homework from the server. Opening the menu as a
 * student and finishing a run share one path: checkHomework posts, takeUp stores the reply, and
 * loadsettaskmenu rebuilds the rows. m_rows runs parallel to the shown list, so the index of a tap
 * is looked up there.
 */
#include "homework/tasksmenu.h"

#include "activities/engines.h"
#include "common/homeworkrequests.h"
#include "common/sessionstate.h"
#include "homework/tasknotes.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

TasksMenu::TasksMenu(const Shell& shell, Coursework& coursework, Engines& engines)
    : m_shell(shell)
    , m_coursework(coursework)
    , m_engines(engines)
    , m_panel(shell.stage["textselection2"])
    , m_list(m_panel["scrollPaneworm"], &shell.tapGuard)
{
    m_list.wire(
        [this](int row, const QString&) { selectatextbookaddskillsoverview(m_rows.at(row)); });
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
    // Shows what is already held at once, so that the list does not wait for the server; a good
    // reply rebuilds it.
    loadsettaskmenu();
    // A teacher may have withdrawn a task since the student signed in.
    if (m_shell.session.isStudent())
        checkHomework([](bool) {});
}

void TasksMenu::slideBack()
{
    m_panel.slideToX(0);
}

void TasksMenu::returnFromRun()
{
    m_panel.place({place::left, place::underMenu, 1}).slideToX(0, {.ease = Ease::Out});
}

// Holds back the end of the run until the check answers. A failed request or an unreadable reply
// gives false, so the run then ends like one whose task still stands.
void TasksMenu::finishRun()
{
    m_shell.overlays.checkingdetails.fadeTo(1);
    checkHomework([this](bool withdrawn) {
        m_shell.overlays.checkingdetails.fadeTo(0);
        m_shell.overlays.releaseInput();
        m_engines.congratulateOnTask(withdrawn);
    });
}

void TasksMenu::checkHomework(const Checked& then)
{
    m_check.advance();
    m_shell.server.post(
        request::currentHomework(m_shell.session),
        m_check.guard([this, then](const FormReply& reply) { takeUp(reply, then); }),
        // A server that cannot say leaves the lists as they were.
        m_check.guard([then] { then(false); }));
}

void TasksMenu::takeUp(const FormReply& reply, const Checked& then)
{
    const LooseValue lists = LooseValue::parse(reply.var1());
    const std::optional<HomeworkTask> latest = parseHomeworkTask(lists["homework"].text());
    const std::optional<HomeworkTask> all = parseHomeworkTask(lists["homeworkall"].text());
    // Both lists must parse before either is stored, so a bad reply cannot leave the latest task
    // and the full list out of step.
    if (!latest || !all) {
        then(false);
        return;
    }
    // Compared with the full list, since a run started from the past tasks may hold more than the
    // latest one.
    const bool runWithdrawn = anyWithdrawn(m_run, *all);
    m_coursework.homeworkdata = *latest;
    m_coursework.homeworkdataall = *all;
    // The server tells of each withdrawal once, so the note stays until the menu is opened again.
    if (const QList<Withdrawal> withdrawn = withdrawalsOf(lists["withdrawn"]); !withdrawn.isEmpty())
        m_panel["messages"].setText(withdrawalsNote(withdrawn, !latest->isEmpty()));
    loadsettaskmenu();
    then(runWithdrawn);
}

// Rows are left out by role and by what is held, so an index alone does not tell what a row means:
// index 0 is Task for a student with homework, but Results for a student without. Staff get only
// Task.
void TasksMenu::loadsettaskmenu()
{
    const bool hasTask = m_shell.session.isStudent() && !m_coursework.homeworkdata.isEmpty();
    m_rows.clear();
    if (hasTask || m_shell.session.isStaff())
        m_rows.append(Row::Task);
    if (hasTask)
        m_rows.append(Row::PastTasks);
    // Marks stay there after their task has been withdrawn, and after the last one has.
    if (m_shell.session.isStudent())
        m_rows.append(Row::Results);

    QList<ListRow> rows;
    for (const Row row : m_rows) {
        if (row == Row::Task)
            rows.append({tr("Homework task"), rowframe::task});
        else if (row == Row::PastTasks)
            rows.append({tr("Past homework tasks"), rowframe::task});
        else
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

    // Kept for finishRun, which needs what was run even if the held homework has been replaced
    // meanwhile. The checks above return first, so a refused task leaves the former run in place.
    m_run = task;
    m_shell.menu.hide();
    // The task is captured by value: the parameter refers to the held homework, which a reply
    // arriving during the slide would overwrite.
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
