/*
 * Builds the whole app as one object, joins its features together and starts it. Members are
 * constructed in the order in which the header declares them, whatever the list here says, and
 * destroyed in reverse, so the state outlives the features that use it. Features share services
 * through m_shell, and several reach one another through the signals joined in connectShell.
 */
#include "app/appshell.h"

#include "platform/stage.h"

namespace orv {

// m_shell is filled before the members from m_tapGuard to m_web are constructed, so a constructor
// that is given it must not use one declared later than itself. The argument is moved from at
// once, so the other initialisers read m_settings. m_homework and m_gapAnalysis call m_activities
// and m_classes, which must stay declared above them.
AppShell::AppShell(const Platform& platform, Settings settings)
    : m_settings(std::move(settings))
    , m_shell{.stage = platform.stage,
              .clock = platform.clock,
              .random = platform.random,
              .tapGuard = m_tapGuard,
              .shaker = m_shaker,
              .server = m_server,
              .outbox = m_outbox,
              .scrambler = m_settings.scrambler,
              .session = m_session,
              .selection = m_selection,
              .screens = m_screens,
              .overlays = m_overlays,
              .menu = m_menu,
              .web = m_web}
    , m_tapGuard(platform.clock)
    , m_shaker(platform.clock, platform.random)
    , m_screens(platform.stage)
    , m_overlays(platform.stage, m_screens)
    , m_server(platform.poster, m_overlays)
    , m_outbox(m_server, m_session, m_coursework)
    , m_menu(platform.stage, m_session, m_coursework, m_screens, m_overlays)
    , m_web(m_shell, platform.webView, m_settings.server)
    , m_startScreen(platform, m_settings.socialUrl)
    , m_rememberedLogin(platform.database, platform.stage["loginscreen"])
    , m_signIn(m_shell, m_coursework, m_bank, m_settings.server)
    , m_centralAccount(platform.stage, m_signIn)
    , m_forgottenPassword(m_shell)
    , m_newVersion(platform.stage, m_screens)
    , m_profile(m_shell)
    , m_logout(m_shell)
    , m_activities(m_shell, m_coursework, m_bank)
    , m_classes(m_shell, m_bank, platform.systemBrowser, m_settings.registerUrl)
    , m_homework(m_shell, m_coursework, m_bank, m_activities.engines())
    , m_gapAnalysis(m_shell, m_classes.pickers(), platform.filePicker)
{
    // The signals are joined before the start screen runs, so that none sent from then on is
    // missed.
    connectShell();

    m_rememberedLogin.openDatabase();
    m_startScreen.start();
}

QUrl AppShell::scene()
{
    return QUrl("qrc:/qt/qml/BrindleOrv/Main.qml");
}

void AppShell::connectShell()
{
    connect(&m_signIn, &SignIn::forgotpasswordTapped, this,
            [this] { m_forgottenPassword.forgotpasswordbuttonpress(); });
    connect(&m_signIn, &SignIn::signedIn, this, [this](const SignInReply& reply) {
        m_newVersion.showIfAnnounced(reply);
        m_rememberedLogin.decidetoaddnew();
    });
    connect(&m_menu, &MainMenu::editprofileTapped, &m_profile, &Profile::editprofilebuttonpress);
    connect(&m_profile, &Profile::centralAccountWanted, &m_centralAccount, &CentralAccount::open);
    connect(&m_menu, &MainMenu::logoutTapped, &m_logout, &Logout::logoutbuttonpress);
    connect(&m_logout, &Logout::loggedOut, &m_signIn, &SignIn::showAfterLogout);
}

} // namespace orv
