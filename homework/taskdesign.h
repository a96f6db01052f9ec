#pragma once

#include "homework/ticklist.h"

namespace orv {

struct Shell;

/// The screen on which staff compose a task from the questions of one topic.
class TaskDesign : public QObject
{
    Q_OBJECT

public:
    TaskDesign(const Shell& shell, const QuestionBank& bank);

    /// Opens with an empty design, in place of the main menu.
    void open();
    /// Gives the main menu back. Does nothing if the screen has been left already.
    void close();

signals:
    void previewtaskTapped(const orv::HomeworkTask& design);
    void settaskTapped(const orv::HomeworkTask& design);
    void closed();

private:
    void selectahomeworktopic(const Choice& topic);
    void selectahomeworkactivity(const Choice& activity);
    void selectahomeworkquestion(const Choice& question);
    void startAfresh();
    void updateButtons();

    const Shell& m_shell;
    const QuestionBank& m_bank;
    Clip& m_panel;
    Clip& m_activityselection;
    Clip& m_questionselection;
    TickList m_topics;
    TickList m_activities;
    TickList m_questions;

    bool m_isOpen = false;
    QString m_homeworkchosentopic;
    QString m_homeworkchosenactivity;
    HomeworkTask m_homeworkdesign; ///< in the order of picking
};

} // namespace orv
