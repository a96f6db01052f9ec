/*
 * Narrows from a topic to an activity to questions, and collects the ticked questions into a
 * design. Another topic empties the design, but another activity keeps it, so one task can mix
 * activities of a single topic. The buttons that set and preview the task follow the design and
 * hand it on by signal. The main menu is hidden from open() until close().
 */
#include "homework/taskdesign.h"

#include "homework/controls.h"
#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/shell.h"

namespace orv {

TaskDesign::TaskDesign(const Shell& shell, const QuestionBank& bank)
    : m_shell(shell)
    , m_bank(bank)
    , m_panel(shell.stage["homeworkset2"])
    , m_activityselection(m_panel["activityselection"])
    , m_questionselection(m_panel["questionselection"])
    , m_topics(m_panel, shell.tapGuard, TickList::Mode::Single,
               [this](const Choice& topic) { selectahomeworktopic(topic); })
    , m_activities(m_activityselection, shell.tapGuard, TickList::Mode::Single,
                   [this](const Choice& activity) { selectahomeworkactivity(activity); })
    , m_questions(m_questionselection, shell.tapGuard, TickList::Mode::Multiple,
                  [this](const Choice& question) { selectahomeworkquestion(question); })
{
    m_panel["backtomenu"].wire([this] { close(); });
}

void TaskDesign::open()
{
    m_isOpen = true;
    m_panel.place({place::right, place::underMenu}).slideToX(0);
    startAfresh();
    m_topics.setChoices(topicChoices(m_bank));
    m_shell.menu.hide();
}

void TaskDesign::close()
{
    // close() is called by the back button and again once a task is set. Without this test a
    // second call would show the menu and emit closed() twice.
    if (!std::exchange(m_isOpen, false))
        return;
    m_shell.stage.clearFocus();
    m_panel.slideToX(place::right, {}, [this] { m_panel.place({.y = place::parked}); });
    m_shell.menu.show();
    emit closed();
}

void TaskDesign::selectahomeworktopic(const Choice& topic)
{
    // Must come before the new activities are filled in, since it clears that list. When a topic
    // is unticked, this is all that is left to do.
    startAfresh();
    m_homeworkchosentopic = topic.value;
    if (topic.ticked) {
        m_activities.setChoices(activityChoices(m_bank, topic.value));
        m_activityselection.setVisible(true);
    }
}

// The design goes along with the new choices, so questions picked earlier are ticked again when
// the teacher comes back to their activity.
void TaskDesign::selectahomeworkactivity(const Choice& activity)
{
    m_homeworkchosenactivity = activity.value;
    m_questionselection.setVisible(activity.ticked);
    // The list carries only labels, so the kind is looked up from the label; one that matches no
    // kind loads no questions.
    const auto kind = kindLabelled(&KindTraits::homeworkLabel, activity.value);
    if (kind && activity.ticked) {
        m_questions.setChoices(
            questionChoices(m_bank, *kind, m_homeworkchosentopic, m_homeworkdesign));
    }
}

// The design follows the ticks in order: tick 4, tick 9 and untick 4 leaves just 9, and ticking 4
// again puts it last.
void TaskDesign::selectahomeworkquestion(const Choice& question)
{
    const HomeworkTaskItem item{m_homeworkchosenactivity, question.value};
    if (question.ticked)
        m_homeworkdesign.append(item);
    else
        m_homeworkdesign.removeOne(item);
    updateButtons();
}

void TaskDesign::startAfresh()
{
    m_homeworkdesign.clear();
    m_activities.clear();
    m_questions.clear();
    m_activityselection.setVisible(false);
    m_questionselection.setVisible(false);
    updateButtons();
}

void TaskDesign::updateButtons()
{
    const bool lit = !m_homeworkdesign.isEmpty();
    setUsable(m_panel["settask"], lit, [this] { emit settaskTapped(m_homeworkdesign); });
    setUsable(m_panel["previewtask"], lit, [this] { emit previewtaskTapped(m_homeworkdesign); });
    m_panel["picked"].set("count", static_cast<int>(m_homeworkdesign.size()));
}

} // namespace orv
