/*
 * Sends one of four data-clearing jobs to the server once two passwords are typed, and shows the
 * outcome in the panel. The constructor gives each button its job number and success text; a tap
 * goes to submitadmincontrol(), and the reply to onLoginCompleteadmincontrol(). The password boxes
 * are emptied on each opening and after a success.
 */
#include "classes/admincontrol.h"

#include "common/classrequests.h"
#include "common/passwordscrambler.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {

AdminControl::AdminControl(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["admincontrolscreen"])
    , m_staffpass(m_panel["staffpass"].restrictTo(characters::password))
    , m_authentpass(m_panel["authentpass"].restrictTo(characters::capitalsAndDigits))
{
    // The number both names the button and is sent as the job: 3 wires "button3" and posts job 3.
    // Renumbering one without the other would make a button run a different job from the one its
    // success text reports.
    const auto wireJob = [this](int adminfunction, const QString& successText) {
        // The handler copies the number and the text, because wireJob's parameters are gone by the
        // time of a tap.
        m_panel["button" + QString::number(adminfunction)].wire(
            [=, this] { submitadmincontrol(adminfunction, successText); });
    };
    wireJob(1, tr("All progress data has been cleared."));
    wireJob(2, tr("All engagement points have now been cleared."));
    wireJob(3, tr("All 'Deleted' students have now been cleared."));
    wireJob(4, tr("All students have been removed from your account."));
}

void AdminControl::admincontrolbuttonpress()
{
    showStatus(tickframe::blank,
               tr("Please be aware that once a process has completed, it cannot be undone."));
    emptyBoxes();
    m_panel.slideToY(place::underBar, {.ease = Ease::Out});
}

void AdminControl::submitadmincontrol(int adminfunction, const QString& successText)
{
    m_shell.stage.clearFocus();
    const QString staffpass = m_staffpass.text();
    const QString authentpass = m_authentpass.text();
    // An empty box stops the job before anything is sent; whether the passwords are right is left
    // to the server.
    if (staffpass.isEmpty() || authentpass.isEmpty()) {
        showStatus(tickframe::cross, tr("Please ensure all boxes are complete before continuing."));
        return;
    }

    showStatus(tickframe::blank, tr("Processing job. Please wait."));
    m_shell.overlays.saving.fadeTo(1, {1s});
    m_shell.server.post(request::adminJob(m_shell.session, m_shell.scrambler.scramble(staffpass),
                                          m_shell.scrambler.scramble(authentpass), adminfunction),
                        [this, successText](const FormReply& reply) {
                            onLoginCompleteadmincontrol(reply.var1(), successText);
                        });
}

void AdminControl::onLoginCompleteadmincontrol(const QString& answer, const QString& successText)
{
    // The overlay goes before the answer is looked at, so a refusal takes it down as well.
    m_shell.overlays.saving.fadeTo(0, {1s});
    // Any answer but "true" is shown to the user word for word, and the passwords stay in their
    // boxes for another try.
    if (answer != u"true") {
        showStatus(tickframe::cross, answer);
        return;
    }
    showStatus(tickframe::tick, successText);
    emptyBoxes();
}

void AdminControl::showStatus(int tick, const QString& message)
{
    m_panel["tick"].setFrame(tick);
    m_panel["servermessage"].setText(message);
}

void AdminControl::emptyBoxes()
{
    m_staffpass.setText({});
    m_authentpass.setText({});
}

} // namespace orv
