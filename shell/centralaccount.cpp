/*
 * Runs the screen that collects a central user id and password and passes them to SignIn. open()
 * resets the boxes and slides the screen in. The buttons are live only while armed: an accepted
 * attempt unwires them, and the rearmed signal wires them again.
 */
#include "shell/centralaccount.h"

#include "platform/stage.h"
#include "shell/charactersets.h"
#include "shell/places.h"
#include "shell/prompts.h"
#include "shell/signin.h"
#include "shell/statusline.h"

namespace orv {

CentralAccount::CentralAccount(Stage& stage, SignIn& signIn)
    : m_signIn(signIn)
    , m_screen(stage["loginscreenQMX"].place({.y = place::below}))
{
    // The school's name is not for typing, but its text is sent with the sign-in.
    m_screen["schoolname"].setTakesTaps(false);
    for (const auto& [box, set] : {std::pair("username", characters::capitalsAndDigits),
                                   std::pair("passwordid", characters::password)})
        Prompts::sayWhatItTakes(m_screen[box].restrictTo(set).sayTakes(characters::takes(set)),
                                m_screen["message"]);
    Prompts::attach(m_screen["username"], m_screen["usernameprompt"], Prompts::userId());
    Prompts::attach(m_screen["passwordid"], m_screen["passwordprompt"], Prompts::password());
    connect(&signIn, &SignIn::rearmed, this, &CentralAccount::arm);
}

void CentralAccount::open()
{
    arm();
    for (const char* box : {"username", "passwordid"})
        m_screen[box].setText({});
    statusline::show(m_screen["message"], {});
    m_screen["usernameprompt"].setText(Prompts::userId());
    m_screen["passwordprompt"].setText(Prompts::password());
    m_screen.slideToY(place::signInCard, {1s, Ease::ElasticInOut});
}

void CentralAccount::loginbuttonpressQMX()
{
    // Only a true result unwires the buttons, which stops a second tap from starting another
    // attempt. After false they stay live for a correction.
    if (m_signIn.signInCentrally({m_screen["schoolname"].text(), m_screen["username"].text(),
                                  m_screen["passwordid"].text()})) {
        m_screen["loginbutton"].unwire();
        m_screen["donthaveonebutton"].unwire();
    }
}

void CentralAccount::arm()
{
    m_screen["loginbutton"].wire([this] { loginbuttonpressQMX(); });
    m_screen["donthaveonebutton"].wire([this] { m_signIn.triggeredloginbuttonpressdonthaveone(); });
}

} // namespace orv
