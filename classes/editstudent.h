#pragma once

#include "classes/studentform.h"
#include "platform/clock.h"

#include <QSet>

namespace orv {

class StudentSearch;
struct StudentAccountRecord;

/// The form on which staff change a student's account, or have its password reset.
class EditStudent : public QObject
{
    Q_OBJECT

public:
    EditStudent(const Shell& shell, StudentSearch& search);

    void editastudentbuttonpress();

private:
    void open(const StudentAccountRecord& student);
    void canceleditastudentbuttonpress();
    void saveeditastudentbuttonpress();
    /// The boxes that only this form has.
    [[nodiscard]] bool checkOwnBoxes();
    void onLoginCompleteeditastudentmenu(const FormReply& reply);

    void selectresetpassword();
    void onLoginCompleteresetstudentpassword(const QString& id, const QString& success);
    void onFinishloadererrorresetpassword(const QString& id);
    void restoreresetbutton();

    // The password box holds either the password or, read-only, news of its reset.
    void showPassword(const QString& password, bool mayReset);
    void showResetStatus(const QString& status);
    void showGenerating();
    [[nodiscard]] QString password();

    const Shell& m_shell;
    StudentSearch& m_search;
    Clip& m_panel;
    StudentForm m_form;
    QString m_searcheditingstudent;
    QString m_heldPassword;                 ///< the student's password as the server last gave it
    std::optional<QString> m_passwordAside; ///< while the box shows a status
    QSet<QString> m_resetsOut;              ///< the ids of the students that await a password
    Clock::Timer m_restoreTimer;
};

} // namespace orv
