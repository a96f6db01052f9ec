/*
 * Runs the panel on which a user asks for their password by e-mail. Opening it empties the boxes
 * and slides it in; submitting checks that both are filled, posts the request and shows progress
 * in the panel's message line. The reply either parks the panel and leaves a note on the sign-in
 * card, or keeps it open with the reason.
 */
#include "shell/forgottenpassword.h"

#include "common/accountrequests.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/prompts.h"
#include "shell/shell.h"
#include "shell/statusline.h"

namespace orv {

ForgottenPassword::ForgottenPassword(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["forgottenpasswordscreen"])
{
    Prompts::attach(m_panel["schoolname"], m_panel["schoolnameprompt"], Prompts::schoolId());
    Prompts::attach(m_panel["username"], m_panel["usernameprompt"], Prompts::emailAddress());
    m_panel["closebutton"].wire([this] { cancelforgottenbuttonpress(); });
    m_panel["submitbutton"].wire([this] { submitforgottenbuttonpress(); });
}

void ForgottenPassword::forgotpasswordbuttonpress()
{
    emptyBoxes();
    m_panel["schoolnameprompt"].setText(Prompts::schoolId());
    m_panel["usernameprompt"].setText(Prompts::emailAddress());
    statusline::show(m_panel["message"], {});
    m_panel.slideToY(place::signInCard, {.ease = Ease::ElasticInOut});
}

// Closing does not call back a request already sent: its reply can still write to the panel and
// the sign-in card.
void ForgottenPassword::cancelforgottenbuttonpress()
{
    emptyBoxes();
    m_panel.slideToY(place::parked, {.ease = Ease::ElasticInOut});
}

void ForgottenPassword::submitforgottenbuttonpress()
{
    m_shell.stage.clearFocus();
    const QString schoolname = m_panel["schoolname"].text();
    const QString emailaddress = m_panel["username"].text();
    if (schoolname.isEmpty() || emailaddress.isEmpty()) {
        statusline::refuse(m_panel["message"], tr("Please complete all fields."));
        return;
    }

    statusline::show(m_panel["message"], tr("Searching for your account. Please wait."));
    // The address is captured by value because the box may have been emptied or retyped by the
    // time the reply comes.
    m_shell.server.post(
        request::forgottenPassword(schoolname, emailaddress),
        [this, emailaddress](const FormReply& reply) {
            onLoginCompleteforgottenpassword(reply, emailaddress);
        },
        [this] {
            statusline::refuse(m_panel["message"],
                               tr("The server could not be reached. Please try again."));
            // Passing a failure handler replaces the generic one of AppServer, so the
            // connection-error routine has to be called here.
            m_shell.overlays.onFinishloadererror();
        });
}

void ForgottenPassword::onLoginCompleteforgottenpassword(const FormReply& reply,
                                                         const QString& emailaddress)
{
    m_shell.stage.clearFocus();
    const QString answer = reply.var1();
    // The same field carries both results: "true" for success, otherwise the text to show the
    // user. An empty one has nothing to show and gets its own message below.
    if (answer == u"true") {
        statusline::show(m_panel["message"], tr("Please check your email inbox."));
        // The delay leaves the message readable for a second before the panel moves away.
        m_panel.slideToY(place::parked, {.ease = Ease::ElasticInOut, .delay = 1s});
        // The sign-in card that it leaves still says where the password went.
        statusline::show(m_shell.stage["loginscreen"]["message"],
                         tr("Your password has been sent to %1. Please check your email inbox.")
                             .arg(emailaddress));
    } else if (answer.isEmpty()) {
        statusline::refuse(m_panel["message"],
                           tr("The server's answer could not be read. Please try again."));
    } else {
        statusline::refuse(m_panel["message"], answer);
    }
}

void ForgottenPassword::emptyBoxes()
{
    m_shell.stage.clearFocus();
    m_panel["schoolname"].setText({});
    m_panel["username"].setText({});
}

} // namespace orv
