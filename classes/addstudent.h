#pragma once

#include "classes/studentform.h"

#include <QObject>

namespace orv {

/// The form that makes a student's account, and then shows its password.
class AddStudent : public QObject
{
    Q_OBJECT

public:
    explicit AddStudent(const Shell& shell);

    void addastudentbuttonpress();

signals:
    void cancelled();

private:
    void canceladdastudentbuttonpress();
    void saveaddastudentbuttonpress();
    void onLoginCompleteupdate(const FormReply& reply);
    void showCreated(bool created);

    const Shell& m_shell;
    Clip& m_panel;
    StudentForm m_form;
    /// Until it is cancelled or its student is added, the form keeps what was typed into it,
    /// whatever else of the class lists is opened in between.
    bool m_startAfresh = true;
};

} // namespace orv
