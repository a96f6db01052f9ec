#include "shell/logout.h"

#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/mainmenu.h"
#include "shell/screenreset.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

Logout::Logout(const Shell& shell)
    : m_shell(shell)
    , m_options(shell.stage["logoutoptions"])
{
    m_options["yesbutton"].wire([this] { yeslogoutbuttonpress(); });
    m_options["nobutton"].wire([this] { m_options.setVisible(false); });
}

void Logout::logoutbuttonpress()
{
    m_options.raise().setVisible(true);
}

void Logout::yeslogoutbuttonpress()
{
    m_shell.server.endSignIn();
    m_shell.web.closewebviewbuttonpress();
    m_shell.screens.resetpositions();
    m_shell.stage["greybanner"].fadeTo(0, {1s});
    m_shell.menu.hide();
    emit loggedOut();
}

} // namespace orv
