#pragma once

#include "classes/studentaccountrecord.h"
#include "platform/scrolllist.h"

namespace orv {

struct Shell;

/// The list of the school's students, which a search box narrows without asking the server again.
class StudentSearch : public QObject
{
    Q_OBJECT

public:
    explicit StudentSearch(const Shell& shell);

    /// Empties the box and asks for every student. The list comes in with the reply.
    void searcheditnames();

    // The ways back from a student's form.
    void slideBack();
    void returnAndReload();

    void notePasswordReset(const QString& id, const QString& password);

signals:
    /// The list is sliding out, to make way for this student's form.
    void studentChosen(const orv::StudentAccountRecord& student);

private:
    void onLoginCompleteeditastudent(const FormReply& reply);
    void searcheditnames2();
    void showMatches(const QString& part);
    void selectstudenttoedit(int row);

    const Shell& m_shell;
    Clip& m_panel;
    Clip& m_studentname;
    ScrollList m_list;
    std::vector<StudentAccountRecord> m_dataeditsearch;
    std::vector<std::size_t> m_shown; ///< for each row, the position of its record
};

} // namespace orv
