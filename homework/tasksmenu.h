#pragma once

#include "common/coursework.h"
#include "common/epoch.h"
#include "common/form.h"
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
    TasksMenu(const Shell& shell, Coursework& coursework, Engines& engines);

    void skillsoverviewbuttonpress();
    /// From the recipients screen.
    void slideBack();
    /// From the left, after a homework run.
    void returnFromRun();
    /// Asks whether the task just run is still set, and has the run end by saying so.
    void finishRun();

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

    /// Takes up the student's task lists as they now stand. Gives whether the run's task is gone.
    using Checked = std::function<void(bool ranTaskWithdrawn)>;
    void checkHomework(const Checked& then);
    void takeUp(const FormReply& reply, const Checked& then);

    const Shell& m_shell;
    Coursework& m_coursework;
    Engines& m_engines;
    Clip& m_panel;
    ScrollList m_list;
    QList<Row> m_rows;  ///< what each row of the list leads to
    HomeworkTask m_run; ///< what the latest run was given
    Epoch m_check;
};

} // namespace orv
