/*
 * Runs the panel that creates a student's account, from opening it to showing the password that
 * the server returns. Each opening wires Cancel and Save, but empties the boxes only if
 * m_startAfresh is set, which a cancel and a success both do. A refused save leaves the flag
 * alone, so the typed details stay for another try.
 */
#include "classes/addstudent.h"

#include "classes/leavingyear.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

#include <utility>

namespace orv {

AddStudent::AddStudent(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["addastudentmenu"])
    , m_form(shell, m_panel)
{
    m_panel["createanotherbutton"].wire([this] {
        // Jumping to the parked place first lets the emptied form slide in again.
        m_panel.place({.y = place::parked});
        addastudentbuttonpress();
    });
}

void AddStudent::addastudentbuttonpress()
{
    m_shell.stage.clearFocus();
    if (std::exchange(m_startAfresh, false)) {
        m_form.fill({});
        m_panel["password"].setText(tr("The password will be automatically generated."));
        showCreated(false);
    }
    m_panel["cancelbutton"].wire([this] { canceladdastudentbuttonpress(); });
    m_panel["savebutton"].wire([this] { saveaddastudentbuttonpress(); });
    m_panel.slideToY(place::underBar, {.ease = Ease::Out});
}

void AddStudent::canceladdastudentbuttonpress()
{
    m_shell.stage.clearFocus();
    // Unwired so that a tap during the slide cannot cancel again or send the form; the next
    // opening wires both again.
    m_panel["cancelbutton"].unwire();
    m_panel["savebutton"].unwire();
    m_panel.slideToY(place::parked);
    m_startAfresh = true;
    emit cancelled();
}

void AddStudent::saveaddastudentbuttonpress()
{
    m_shell.stage.clearFocus();
    if (!m_form.validate({"userid", "classname", "yeargroup", "adminnumber"}))
        return;

    StudentDetails student = m_form.details();
    // Only the copy to be sent is converted; the box keeps the year group as typed.
    student.yeargroup = leavingYear(student.yeargroup, m_shell.clock.my_date());
    m_form.save(request::createStudent(m_shell.session, student),
                [this](const FormReply& reply) { onLoginCompleteupdate(reply); });
}

void AddStudent::onLoginCompleteupdate(const FormReply& reply)
{
    const QString success = reply.success();
    if (!isAcceptance(success)) {
        if (!m_form.showRefusal(reply))
            m_shell.overlays.showRefusal(
                tr("The student could not be added. Please check the details and try again."));
        return;
    }
    // In an accepted reply, the success text is the new password itself.
    m_panel["password"].setText(success);
    showCreated(true);
    m_startAfresh = true;
}

void AddStudent::showCreated(bool created)
{
    // With Save hidden, the student just created cannot be sent a second time.
    m_panel["cancelbutton"].setVisible(!created);
    m_panel["savebutton"].setVisible(!created);
    m_panel["createanotherbutton"].setVisible(created);
}

} // namespace orv
