#pragma once

#include "common/coursework.h"
#include "platform/scrolllist.h"
#include "platform/timing.h"

namespace orv {

class Engines;
struct Shell;

/// The screen behind the Tasks tab. It starts a student's homework run, and leads staff to the
/// setting of homework.
class TasksMenu : public QObject
{
    Q_OBJECT

public:
    TasksMenu(const Shell& shell, const Coursework& coursework, Engines& engines);

    void skillsoverviewbuttonpress();
    /// From the recipients screen.
    void slideBack();
    /// From the left, after a homework run.
    void returnFromRun();

signals:
    /// The menu is sliding away, for the recipients screen.
    void recipientsWanted();

private:
    /// In the order of the list. Staff have only the first.
    enum class Row { Task, PastTasks, Results };

    void loadsettaskmenu();
    void selectatextbookaddskillsoverview(Row row);
    void transitiontohomework(const HomeworkTask& task);
    void slideOut(double x, Action done = {});

    const Shell& m_shell;
    const Coursework& m_coursework;
    Engines& m_engines;
    Clip& m_panel;
    ScrollList m_list;
};

} // namespace orv
