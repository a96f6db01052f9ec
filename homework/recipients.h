#pragma once

#include "common/epoch.h"
#include "common/form.h"
#include "common/loosevalue.h"
#include "homework/ticklist.h"
#include "platform/timing.h"

namespace orv {

enum class MenuScreen;
struct Shell;

/// The screen on which staff pick a year group, a class and students, and the requests that set
/// and clear those students' homework.
class Recipients : public QObject
{
    Q_OBJECT

public:
    explicit Recipients(const Shell& shell);

    void setuphomeworkscreen();
    /// Returns from the design screen, with the lists as they were left.
    void slideBack();
    /// Sets the task for the ticked students.
    void previewsettaskbuttonpress(const HomeworkTask& task);

signals:
    // The screen is sliding away.
    void tasksMenuWanted();
    void designWanted();

    void taskWasSet();

private:
    using ListHandler = std::function<void(const LooseValue&)>;

    void backtomenuhomeworkset1buttonpress();
    void selectasearchforclassnames(const Choice& year);
    void selectedclassnames(const Choice& group);
    void searchforhomeworkclassnames();
    void searchforhomeworkstudentnames();
    void requestList(const FormRequest& request, Clip& pane, Epoch& latest,
                     const ListHandler& fill);

    void selectAllStudents(bool selected);
    void enableTaskButtons(bool enabled);
    [[nodiscard]] LooseValue studentarray() const;

    [[nodiscard]] qsizetype tickedStudentCount() const;

    void selectedstudentssetnewtask();
    void clearsettaskbuttonpress();
    void askToWithdraw(const FormReply& reply, const LooseValue& students);
    void save(const FormRequest& request, const Action& onAccepted);
    void tell(const QString& title, const QString& message);
    void showResults(MenuScreen page);

    const Shell& m_shell;
    Clip& m_panel;
    Clip& m_classnames;
    Clip& m_studentnames;
    Clip& m_control;
    Clip& m_confirmation;
    Clip& m_note;
    TickList m_years;
    TickList m_classes;
    TickList m_students;
    std::vector<LooseValue> m_chosenhomeworkstudents; ///< one for each row of m_students

    Epoch m_classRequest;
    Epoch m_studentRequest;
    /// Ends when the teacher turns to another class or task, which a late reply must leave alone.
    Epoch m_job;
};

} // namespace orv
