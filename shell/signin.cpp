#include "shell/signin.h"

#include "common/accountrequests.h"
#include "common/passwordscrambler.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/prompts.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/signinreply.h"
#include "shell/statusline.h"

namespace orv {
namespace {

/// Below this score a student still counts as new.
constexpr double newcomerScore = 50;

/// A first sign-in, or a student who has hardly begun. Staff earn no points, so their score says
/// nothing of how new they are.
bool isNewcomer(const SessionState& session)
{
    return session.lastaccess == 0 || (session.isStudent() && session.userscore < newcomerScore);
}

QString invitation()
{
    return SignIn::tr("Please sign in using your central register/ QMX login details.");
}

} // namespace

SignIn::SignIn(const Shell& shell, Coursework& coursework, QuestionBank& bank, QUrl server)
    : m_shell(shell)
    , m_coursework(coursework)
    , m_bank(bank)
    , m_server(std::move(server))
    , m_screen(shell.stage["loginscreen"])
    , m_centralScreen(shell.stage["loginscreenQMX"])
{
    for (const auto& [box, set] : {std::pair("schoolname", characters::capitalsAndDigits),
                                   std::pair("username", characters::capitalsAndDigits),
                                   std::pair("passwordid", characters::password)})
        Prompts::sayWhatItTakes(m_screen[box].restrictTo(set).sayTakes(characters::takes(set)),
                                m_screen["message"]);
    Prompts::attach(m_screen["schoolname"], m_screen["schoolnameprompt"], Prompts::schoolId());
    Prompts::attach(m_screen["username"], m_screen["usernameprompt"], Prompts::userId());
    Prompts::attach(m_screen["passwordid"], m_screen["passwordprompt"], Prompts::password());
    statusline::show(m_screen["message"], invitation());

    m_screen["loginbutton"].wire([this] { goforlogin(); });
    connect(&shell.stage, &Stage::enterPressed, this, [this] {
        if (m_enterArmed)
            goforlogin();
    });
    arm();
}

void SignIn::showAfterLogout()
{
    m_screen.slideToY(place::signInCard, {.ease = Ease::ElasticOut});
    m_screen["passwordprompt"].setText(Prompts::password());
    m_screen["passwordid"].setText({});
    statusline::show(m_screen["message"], invitation());
    m_enterArmed = true;
    arm();
}

void SignIn::goforlogin()
{
    const Credentials typed{m_screen["schoolname"].text(), m_screen["username"].text(),
                            m_screen["passwordid"].text()};
    if (!beginCheck(m_screen, typed))
        return;

    m_screen["forgotpassword"].unwire();
    m_enterArmed = false;
    m_centralScreen["schoolname"].setText(typed.schoolname);
    send(request::signIn(typed.schoolname, typed.username,
                         m_shell.scrambler.scramble(typed.passwordid)),
         Request::SignIn, typed);
    m_shell.session.schoolname = typed.schoolname;
    m_shell.screens.beginSignIn();
}

bool SignIn::signInCentrally(const Credentials& credentials)
{
    if (!beginCheck(m_centralScreen, credentials))
        return false;
    send(request::centralAccountSignIn(m_shell.session, credentials.username,
                                       m_shell.scrambler.scramble(credentials.passwordid)),
         Request::CentralAccount, credentials);
    return true;
}

void SignIn::triggeredloginbuttonpressdonthaveone()
{
    send(request::noAccountSignIn(m_screen["schoolname"].text()), Request::NoAccount,
         {m_heldSchool, m_heldUser, m_shell.session.passwordid});
}

bool SignIn::beginCheck(Clip& screen, const Credentials& credentials)
{
    m_shell.stage.clearFocus();
    const bool complete = !credentials.schoolname.isEmpty() && !credentials.username.isEmpty()
                          && !credentials.passwordid.isEmpty();
    if (complete)
        statusline::show(screen["message"], tr("Checking details..."));
    else
        statusline::refuse(screen["message"],
                           tr("PLEASE COMPLETE ALL OF THE FIELDS ABOVE TO LOGIN"));
    return complete;
}

void SignIn::send(const FormRequest& form, Request request, const Credentials& credentials)
{
    m_shell.server.postTellingWhy(
        form,
        [=, this](const FormReply& reply) { onLoginCompletelogin(reply, request, credentials); },
        [=, this](PostFailure failure) { onFinishloadererror2(request, failure); });
}

void SignIn::onLoginCompletelogin(const FormReply& form, Request request,
                                  const Credentials& credentials)
{
    const std::optional<SignInReply> reply = SignInReply::read(form);
    if (!reply)
        refuse(tr("The server's answer could not be read. Please try again."));
    else if (reply->isSuccess())
        accept(*reply, credentials);
    else if (reply->wantsNoAccountSignIn() && request != Request::NoAccount)
        send(request::noAccountSignIn(m_screen["schoolname"].text()), Request::NoAccount,
             credentials);
    else
        refuse(reply->status());
}

void SignIn::onFinishloadererror2(Request request, PostFailure failure)
{
    // Neither goes away by trying again, so each says what to do instead.
    if (failure == PostFailure::Unreachable) {
        refuse(tr("The server at %1 cannot be reached. Check that this device is online, or ask "
                  "your school whether the server is running.")
                   .arg(m_server.toString()));
        return;
    }
    if (failure == PostFailure::Untrusted) {
        refuse(tr("The server's certificate is not the one that this device trusts. Please ask "
                  "your school for the current settings and certificate."));
        return;
    }
    if (request == Request::NoAccount) {
        refuse(tr("Failed to create a new BrindleOrv account. Please try again"));
        return;
    }
    statusline::show(m_screen["message"], {});
    arm();
    if (request == Request::SignIn)
        m_enterArmed = true;
    m_shell.overlays.flashConnectionError(2s);
}

void SignIn::accept(const SignInReply& reply, const Credentials& credentials)
{
    m_shell.server.beginSignIn();
    m_enterArmed = false;
    forgetOtherUser(credentials);
    reply.applyTo(m_shell.session, m_coursework, m_bank);
    m_shell.session.username = m_screen["username"].text();
    m_shell.session.passwordid = credentials.passwordid;

    m_shell.stage["greybanner"].fadeTo(1, {200ms});
    statusline::show(m_screen["message"], tr("Details confirmed. Logging in."));
    emit signedIn(reply);
    goforit();
}

void SignIn::forgetOtherUser(const Credentials& credentials)
{
    // A reply need not carry every member, and what it lacks must not be someone else's.
    const bool otherSchool =
        std::exchange(m_heldSchool, credentials.schoolname) != credentials.schoolname;
    const bool otherUser = std::exchange(m_heldUser, credentials.username) != credentials.username;
    if (otherSchool)
        m_bank.clear();
    if (otherSchool || otherUser) {
        m_coursework = {};
        m_shell.selection = {};
        m_shell.session = {.schoolname = m_shell.session.schoolname};
    }
}

void SignIn::goforit()
{
    m_screen.slideToY(place::parked, {.ease = Ease::ElasticIn});
    statusline::show(m_centralScreen["message"],
                     tr("Created account/linked account. Logging in..."));
    m_centralScreen.slideToY(place::parked, {.ease = Ease::ElasticIn});

    if (isNewcomer(m_shell.session))
        m_shell.screens.showFirstTimeOverlay();
    m_shell.menu.backtomainmenu(MainMenu::From::SignIn);
}

void SignIn::refuse(const QString& message)
{
    m_enterArmed = true;
    statusline::refuse(m_screen["message"], message);
    statusline::refuse(m_centralScreen["message"], message);
    arm();
}

void SignIn::arm()
{
    m_screen["forgotpassword"].wire([this] { emit forgotpasswordTapped(); });
    emit rearmed();
}

} // namespace orv
