/*
 * Leads staff from a year group to a class to its students, then sets or withdraws homework for
 * the ticked ones. A choice at one level hides and reloads the levels below it. The list requests
 * and the jobs on students each have an epoch, advanced when the screen moves on, so that a late
 * reply cannot change what is now shown. Both kinds of job end in save(), which reports success
 * only through the handler it is given.
 */
#include "homework/recipients.h"

#include "common/classrequests.h"
#include "common/homeworkrequests.h"
#include "common/sessionstate.h"
#include "homework/controls.h"
#include "homework/tasknotes.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/overlays.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

#include <QSet>

namespace orv {
namespace {

// Alpha goes to 0 first, so a pane that is already showing fades in afresh.
void fadeIn(Clip& pane)
{
    pane.setVisible(true).setAlpha(0).fadeTo(1);
}

} // namespace

// Members are initialised in the order of their declaration, so m_panel must stay declared before
// the panes taken from it, and the panes before the tick lists built on them.
Recipients::Recipients(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["homeworkset1"])
    , m_classnames(m_panel["classnames"])
    , m_studentnames(m_panel["studentnames"])
    , m_control(m_panel["control"])
    , m_confirmation(shell.stage["withdrawtask"])
    , m_note(shell.stage["homeworknote"])
    , m_years(m_panel["yeargroups"], shell.tapGuard, TickList::Mode::Single,
              [this](const Choice& year) { selectasearchforclassnames(year); })
    , m_classes(m_classnames, shell.tapGuard, TickList::Mode::Single,
                [this](const Choice& group) { selectedclassnames(group); })
    , m_students(m_studentnames, shell.tapGuard, TickList::Mode::Multiple,
                 [this](const Choice&) { enableTaskButtons(!m_students.tickedRows().isEmpty()); })
{
    m_panel["backtomenu"].wire([this] { backtomenuhomeworkset1buttonpress(); });
    m_studentnames["selectall"].wire([this] { selectAllStudents(true); });
    m_studentnames["deselectall"].wire([this] { selectAllStudents(false); });
    m_control["lasttask"].wire([this] { showResults(MenuScreen::HomeworkResults); });
    m_control["alltasks"].wire([this] { showResults(MenuScreen::HomeworkResultsAll); });
    m_confirmation["nobutton"].wire([this] { m_confirmation.setVisible(false); });
    m_note["okbutton"].wire([this] { m_note.setVisible(false); });
    // After a reset, replies still on their way belong to a screen that has been left, so all
    // three epochs move on.
    connect(&shell.screens, &ScreenReset::wasReset, this, [this] {
        for (Epoch* epoch : {&m_classRequest, &m_studentRequest, &m_job})
            epoch->advance();
    });
}

// Starts from the year groups alone. The other panes stay hidden until a choice above them is
// ticked, and their lists are emptied so that no earlier rows or ticks come back.
void Recipients::setuphomeworkscreen()
{
    m_panel.place({place::farRight, place::underMenu}).slideToX(0);
    for (Clip* pane : {&m_classnames, &m_studentnames, &m_control})
        pane->setVisible(false);
    m_classes.clear();
    m_students.clear();
    m_years.setChoices(yearChoices(m_shell.session.membershiptype));
}

void Recipients::slideBack()
{
    m_panel.slideToX(0);
}

void Recipients::backtomenuhomeworkset1buttonpress()
{
    // The panel is parked only once its slide has ended, while the signal goes out at once, so the
    // tasks menu comes in as this screen leaves.
    m_panel.slideToX(place::right, {}, [this] { m_panel.place({.y = place::parked}); });
    emit tasksMenuWanted();
}

// Also runs when a year is unticked: the panes below it are then hidden and nothing is requested.
void Recipients::selectasearchforclassnames(const Choice& year)
{
    m_shell.selection.chosenhomeworkyeargroup = year.value;
    for (Clip* pane : {&m_classnames, &m_studentnames, &m_control})
        pane->setVisible(false);
    if (year.ticked)
        searchforhomeworkclassnames();
}

// Hides only what depends on the class. The class list stays, so another class can be picked from
// it.
void Recipients::selectedclassnames(const Choice& group)
{
    m_shell.selection.chosenhomeworkclassname = group.value;
    m_studentnames.setVisible(false);
    m_control.setVisible(false);
    if (group.ticked)
        searchforhomeworkstudentnames();
}

void Recipients::searchforhomeworkclassnames()
{
    m_classes.clear();
    requestList(request::classList(m_shell.session, m_shell.selection.chosenhomeworkyeargroup),
                m_classnames, m_classRequest,
                [this](const LooseValue& classes) { m_classes.setChoices(classChoices(classes)); });
}

void Recipients::searchforhomeworkstudentnames()
{
    // Another class ends the job in hand: the reply to an earlier save or withdrawal must not
    // clear ticks or open a note over the new students.
    m_job.advance();
    m_students.clear();
    // No row is ticked in the new list yet, so there is nobody to set a task for.
    enableTaskButtons(false);
    fadeIn(m_control);
    requestList(request::studentRegister(m_shell.session, m_shell.selection.chosenhomeworkyeargroup,
                                         m_shell.selection.chosenhomeworkclassname),
                m_studentnames, m_studentRequest, [this](const LooseValue& students) {
                    // Kept from the same reply as the rows, in the same order, because
                    // studentarray() finds a student by row number. Changing one without the other
                    // would send the wrong ids.
                    m_chosenhomeworkstudents = students.elements();
                    m_students.setChoices(studentChoices(students));
                });
}

// Shared by the class and student lists. "answered" stays false until a real list arrives, so the
// pane can tell a list still awaited from one that came back empty.
void Recipients::requestList(const FormRequest& request, Clip& pane, Epoch& latest,
                             const ListHandler& fill)
{
    fadeIn(pane.set("answered", false));
    m_shell.overlays.checkingdetails.fadeTo(1);
    // Advancing before the guard is made ties the reply to this request, and leaves an earlier one
    // for the same list out of date.
    latest.advance();
    // The pane is held by reference, which works because callers pass clips that this object
    // refers to for its whole life; the handler is copied, as the caller's is gone by the time of
    // the reply.
    m_shell.server.post(request, latest.guard([this, &pane, fill](const FormReply& reply) {
        m_shell.overlays.checkingdetails.fadeTo(0);
        if (reply.var1() == u"false") {
            Overlays::showAtOnce(m_shell.overlays.connectionerror);
            return;
        }
        const LooseValue list = LooseValue::parse(reply.var1());
        fill(list);
        pane.set("answered", list.isArray());
    }));
}

void Recipients::selectAllStudents(bool selected)
{
    m_students.setAllTicked(selected);
    enableTaskButtons(selected);
}

void Recipients::enableTaskButtons(bool enabled)
{
    setUsable(m_studentnames["setnewtask"], enabled, [this] { selectedstudentssetnewtask(); });
    setUsable(m_studentnames["clearlastset"], enabled, [this] { clearsettaskbuttonpress(); });
}

// Gives the ids of the ticked rows as the values the server sent, in row order and with repeats
// kept.
LooseValue Recipients::studentarray() const
{
    std::vector<LooseValue> ids;
    for (const int row : m_students.tickedRows())
        ids.push_back(m_chosenhomeworkstudents[static_cast<std::size_t>(row)]["qmxid"]);
    return LooseValue::array(ids);
}

// Counts by the JSON text of the id: rows with the ids 5, 5 and 8 make 2 students, though
// studentarray() still holds three entries.
qsizetype Recipients::tickedStudentCount() const
{
    // Two rows of one student are one student.
    QSet<QString> ids;
    for (const LooseValue& id : studentarray().elements())
        ids.insert(id.toJson());
    return ids.size();
}

void Recipients::selectedstudentssetnewtask()
{
    // A new task starts a new job, so a withdrawal asked for just before cannot open its question
    // over the design screen.
    m_job.advance();
    m_panel.slideToX(place::left);
    emit designWanted();
}

// The note is worded before the request is sent, while the ticks still stand. The handler clears
// them first, and a count taken after that would be 0.
void Recipients::previewsettaskbuttonpress(const HomeworkTask& task)
{
    save(request::setHomework(m_shell.session, task, studentarray(),
                              m_shell.selection.chosenhomeworkyeargroup,
                              m_shell.selection.chosenhomeworkclassname),
         [this, note = taskSetNote(task, tickedStudentCount())] {
             selectAllStudents(false);
             emit taskWasSet();
             tell(tr("Homework set"), note);
         });
}

// The ids are taken once and carried through the question to the withdrawal itself, so the
// students asked about are the ones cleared, even if the ticks change in between.
void Recipients::clearsettaskbuttonpress()
{
    // The app cannot know which task is each student's latest, so it asks before it withdraws.
    const LooseValue students = studentarray();
    m_shell.overlays.checkingdetails.fadeTo(1);
    m_shell.server.post(request::lastSetHomework(m_shell.session, students),
                        m_job.guard([this, students](const FormReply& reply) {
                            m_shell.overlays.checkingdetails.fadeTo(0);
                            askToWithdraw(reply, students);
                        }));
}

// A reply that is no list counts as a failed connection, while a list without a usable task is a
// proper answer and gets a note. Only a list with tasks leads to the question.
void Recipients::askToWithdraw(const FormReply& reply, const LooseValue& students)
{
    const LooseValue list = LooseValue::parse(reply.var1());
    if (!list.isArray()) {
        Overlays::showAtOnce(m_shell.overlays.connectionerror);
        return;
    }
    const QList<LastSet> sets = lastSetsOf(list);
    if (sets.isEmpty()) {
        tell(tr("Nothing to withdraw"), tr("None of these students has a task set."));
        return;
    }
    m_confirmation["message"].setText(withdrawalQuestion(sets));
    // Wired anew for each question, because the handler carries that question's students and
    // tasks.
    m_confirmation["yesbutton"].wire([this, students, sets] {
        // Hidden before the request goes out, so one question cannot be answered yes twice.
        m_confirmation.setVisible(false);
        save(request::clearHomework(m_shell.session, students), [this, sets] {
            selectAllStudents(false);
            tell(tr("Task withdrawn"), withdrawnNote(sets));
        });
    });
    m_confirmation.raise().setVisible(true);
}

void Recipients::tell(const QString& title, const QString& message)
{
    m_note["title"].setText(title);
    m_note["message"].setText(message);
    m_note.raise().setVisible(true);
}

// Only the handler is guarded by the job. The reply itself is dealt with even if the teacher has
// moved on, so the saving overlay still goes away and a failure is still shown.
void Recipients::save(const FormRequest& request, const Action& onAccepted)
{
    m_shell.overlays.saving.setAlpha(0).fadeTo(1, {1s});
    m_shell.server.post(request, [this, accept = m_job.guard(onAccepted)](const FormReply& reply) {
        if (isAcceptance(reply.var1())) {
            accept();
            // A quick reply can arrive during the one-second fade-in. Full alpha makes the overlay
            // show properly before it fades out.
            m_shell.overlays.saving.setAlpha(1);
        } else {
            Overlays::showAtOnce(m_shell.overlays.connectionerror);
        }
        m_shell.overlays.saving.fadeTo(0, {1s});
    });
}

void Recipients::showResults(MenuScreen page)
{
    m_shell.selection.menuscreen = page;
    m_shell.web.transitiontoonscreen();
}

} // namespace orv
