/*
 * Asks for confirmation, then ends the sign-in once unsent answers have had their chance. With an
 * empty outbox it leaves at once; otherwise it flushes and leaves only if nothing remains. If some
 * do, a second panel lets the student stay or give them up.
 */
#include "shell/logout.h"

#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/mainmenu.h"
#include "shell/outbox.h"
#include "shell/overlays.h"
#include "shell/screenreset.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

Logout::Logout(const Shell& shell)
    : m_shell(shell)
    , m_options(shell.stage["logoutoptions"])
    , m_unsent(shell.stage["unsentanswers"])
{
    m_options["yesbutton"].wire([this] { yeslogoutbuttonpress(); });
    m_options["nobutton"].wire([this] { m_options.setVisible(false); });
    m_unsent["nobutton"].wire([this] { m_unsent.setVisible(false); });
    // Leaving from here discards the unsent answers, as leave() clears the outbox.
    m_unsent["leavebutton"].wire([this] {
        m_unsent.setVisible(false);
        leave();
    });
}

void Logout::logoutbuttonpress()
{
    m_options.raise().setVisible(true);
}

void Logout::yeslogoutbuttonpress()
{
    m_options.setVisible(false);
    if (m_shell.outbox.unsent() == 0) {
        leave();
        return;
    }
    // Answers that did not get through have one more try, before they would be lost.
    Overlays& overlays = m_shell.overlays;
    // Input stays blocked until the flush calls back, so the callback releases it first, before
    // either outcome.
    overlays.blockInput();
    overlays.saving.setAlpha(0).fadeTo(1, {1s});
    m_shell.outbox.flush([this, &overlays](qsizetype unsent) {
        overlays.releaseInput();
        overlays.saving.fadeTo(0, {1s});
        if (unsent == 0) {
            leave();
            return;
        }
        m_unsent["message"].setText(
            unsent == 1 ? tr("1 answer did not reach your school's server. If you log out now, "
                             "it is lost. If you stay, it goes again with your next answer, or "
                             "when you log out.")
                        : tr("%1 answers did not reach your school's server. If you log out now, "
                             "they are lost. If you stay, they go again with your next answer, "
                             "or when you log out.")
                              .arg(unsent));
        m_unsent.raise().setVisible(true);
    });
}

void Logout::leave()
{
    // The sign-in ends first, so that replies still on their way cannot act on screens that are
    // being reset.
    m_shell.server.endSignIn();
    m_shell.outbox.clear();
    m_shell.web.closewebviewbuttonpress();
    m_shell.screens.resetpositions();
    m_shell.stage["greybanner"].fadeTo(0, {1s});
    m_shell.menu.hide();
    // Comes last, so listeners find the outbox cleared and the screens already reset.
    emit loggedOut();
}

} // namespace orv
