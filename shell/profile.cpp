/*
 * Opens the profile form, checks what was typed, sends it and brings the session into line once
 * the server has accepted it. The save and cancel buttons lie on the stage outside the panel, so
 * they are wired at each opening and unwired by close(), the one way out for saving, cancelling
 * and leaving for the central account. The current password is checked here against the session
 * before anything is posted. Input stays blocked from the post until the reply.
 */
#include "shell/profile.h"

#include "common/accountfields.h"
#include "common/accountrequests.h"
#include "common/passwordscrambler.h"
#include "common/sessionstate.h"
#include "platform/clock.h"
#include "platform/shaker.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/fieldproblems.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr std::array boxes{"emailaddress", "oldpassword", "newpassword"};

} // namespace

Profile::Profile(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["editingprofile"])
    , m_savebutton(shell.stage["savebutton"])
    , m_cancelbutton(shell.stage["cancelbutton"])
{
    m_panel["emailaddress"]
        .restrictTo(characters::emailAddress)
        .sayTakes(characters::takes(characters::emailAddress));
    for (const char* box : {"oldpassword", "newpassword"})
        m_panel[box]
            .restrictTo(characters::studentPassword)
            .sayTakes(characters::takes(characters::studentPassword));
    m_panel["shownewpassword"].wire([this] { shownewpasswordbuttonpress(); });
}

void Profile::editprofilebuttonpress()
{
    m_shell.screens.resetpositions();
    m_shell.menu.hide();
    m_savebutton.setVisible(true).fadeTo(1, {.ease = Ease::Out});
    m_savebutton.wire([this] { saveeditprofilebuttonpress(); });
    m_cancelbutton.setVisible(true).fadeTo(1).wire([this] { canceleditprofilebuttonpress(); });
    m_panel["qmxlink"].wire([this] { bringinqmxlinkagainbuttonpress(); });
    m_panel.slideToY(place::underMenu);

    // The ids are shown as the user knows them, not as the server names them.
    Clip& loginscreen = m_shell.stage["loginscreen"];
    m_panel["schoolid"].setText(loginscreen["schoolname"].text());
    m_panel["username"].setText(loginscreen["username"].text());
    m_panel["classname"].setText(m_shell.session.classname);
    m_panel["yeargroup"].setText(m_shell.session.yeargroup);
    m_panel["emailaddress"].setText(m_shell.session.emailaddress);
    // The password boxes start empty at each opening, so nothing typed earlier is sent by
    // accident.
    m_panel["oldpassword"].setText({});
    m_panel["newpassword"].setText({});
    fieldproblems::clear(m_panel, boxes);
}

void Profile::saveeditprofilebuttonpress()
{
    m_shell.stage.clearFocus();
    // Both password boxes take capitals only.
    const QString oldpassword = m_panel["oldpassword"].text();
    const QString emailaddress = m_panel["emailaddress"].text();
    const QString newpassword = m_panel["newpassword"].text();
    // The session's password is raised to capitals to match what the box can hold: a stored
    // "Abc12" is confirmed by typing "ABC12".
    const bool confirmed = oldpassword == m_shell.session.passwordid.toUpper();
    fieldproblems::show(m_panel["oldpassword"],
                        confirmed ? QString() : tr("That is not your current password."));
    if (!confirmed)
        m_shell.shaker.shake(m_panel["oldpasswordshake"]);
    // The address that the server gave stays, whatever rule it was taken by.
    using namespace accountfields;
    bool sound = fieldproblems::check(
        m_panel["emailaddress"],
        emailaddress == m_shell.session.emailaddress ? nullptr : mailAddressFault(emailaddress));
    // The &= runs this check even when the address has already failed, so both boxes show their
    // problems in one go. An empty box means that the password is to stay, and is no fault.
    sound &= fieldproblems::check(
        m_panel["newpassword"], newpassword.isEmpty() ? nullptr : chosenPasswordFault(newpassword));
    if (!confirmed || !sound)
        return;

    m_shell.overlays.saving.fadeTo(1, {.ease = Ease::Out});
    m_shell.overlays.blockInput();
    // The request always carries a password: with the new box empty, the confirmed old one is sent
    // again as typed. The lambda copies the address and new password, so the reply is applied to
    // what was sent and not to what the boxes hold by then.
    m_shell.server.post(
        request::saveProfile(
            m_shell.session, emailaddress,
            m_shell.scrambler.scramble(newpassword.isEmpty() ? oldpassword : newpassword)),
        [=, this](const FormReply& reply) {
            onLoginCompleteeditprofile(reply, emailaddress, newpassword);
        });
}

void Profile::onLoginCompleteeditprofile(const FormReply& reply, const QString& emailaddress,
                                         const QString& newpassword)
{
    m_shell.overlays.releaseInput();
    m_shell.overlays.saving.fadeTo(0, {.ease = Ease::Out});
    if (reply.success() != u"true") {
        // A refusal is shown at the box it concerns where showRefusal() can place it; otherwise
        // the general banner says that nothing was saved.
        if (!fieldproblems::showRefusal(
                m_panel, reply, {{"emailaddress", "emailaddress"}, {"newpassword", "newpassword"}}))
            m_shell.overlays.showRefusal(tr("Your profile was not saved. Please try again."));
        return;
    }

    // The session changes only after acceptance, as the next save is confirmed against passwordid.
    // An empty new password leaves the old value as it was, letter case included.
    if (!newpassword.isEmpty())
        m_shell.session.passwordid = newpassword;
    if (!emailaddress.isEmpty())
        m_shell.session.emailaddress = emailaddress;
    canceleditprofilebuttonpress();
    m_shell.overlays.showSuccess(tr("Your profile is saved."));
}

void Profile::canceleditprofilebuttonpress()
{
    // The menu comes back at once, while the start page waits for the reset at the end of the
    // cancel button's fade.
    close([this] { m_shell.menu.showStart(); });
    m_shell.menu.show();
}

void Profile::bringinqmxlinkagainbuttonpress()
{
    // No follow-up is passed and the menu stays hidden, since the central-account screen comes
    // next.
    close();
    emit centralAccountWanted();
}

void Profile::shownewpasswordbuttonpress()
{
    m_shell.stage.clearFocus();
    revealNewPassword(true);
    // The password is readable for one second, then the box and its button return.
    m_shell.clock.after(1000ms, [this] { revealNewPassword(false); });
}

void Profile::revealNewPassword(bool revealed)
{
    Clip& box = m_panel["newpassword"].setVisible(!revealed);
    m_panel["shownewpassword"].setVisible(!revealed);
    // The readable copy is taken from the box on showing and emptied on hiding, so the password
    // does not linger in a hidden clip.
    m_panel["newpasswordshow"].setVisible(revealed).setText(revealed ? box.text() : QString());
}

void Profile::close(Action then)
{
    m_shell.stage.clearFocus();
    m_panel["qmxlink"].unwire();
    // Both buttons lose their handlers before they fade, so a late tap can neither save nor cancel
    // again.
    m_savebutton.unwire().fadeTo(0, {.ease = Ease::Out});
    m_cancelbutton.unwire().fadeTo(0, {}, m_shell.screens.delayedReset(std::move(then)));
    m_panel.slideToY(place::parked);
}

} // namespace orv
