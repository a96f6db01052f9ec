/*
 * Fills the footer, fades the splash and slides a card in from its parked place: the sign-in card
 * from start(), or a card with a reason from startWithout(). The constructor wires the buttons
 * before start() can run, and start() also asks for a notice whose reply comes later and lands on
 * the same card. The static functions work from a Stage alone, so no StartScreen is needed to give
 * a reason, change it and take it away.
 */
#include "shell/startscreen.h"

#include "common/accountrequests.h"
#include "common/version.h"
#include "platform/clock.h"
#include "platform/formposter.h"
#include "platform/stage.h"
#include "shell/places.h"

namespace orv {
namespace {

constexpr int firstCopyrightYear = 2025;

} // namespace

StartScreen::StartScreen(const Platform& platform, const QUrl& socialUrl)
    : m_stage(platform.stage)
    , m_clock(platform.clock)
    , m_poster(platform.poster)
{
    // This handler and the reply in start() reach through this object, so it must outlive both.
    m_stage["disclaimerbutton"].wire([this] { disclaimerbuttonpress(m_stage); });
    m_stage["loginscreen"]["button1"]
        .setVisible(!socialUrl.isEmpty())
        .wire([browse = platform.systemBrowser, socialUrl] { browse(socialUrl); });
}

void StartScreen::start()
{
    showFooter(m_stage, m_clock);
    m_stage["loginscreen"]
        .place({.y = place::parked})
        .slideToY(place::signInCard, {.ease = Ease::ElasticOut, .delay = 1s});

    // The notice belongs to no user, so it does not go through AppServer. A failure is silent.
    m_poster.post(request::notice(), [this](const PostOutcome& outcome) {
        if (const auto* reply = std::get_if<FormReply>(&outcome))
            onLoginCompleteloginnotice(*reply);
    });
}

void StartScreen::startWithout(Stage& stage, const Clock& clock, const QString& reason)
{
    showFooter(stage, clock);
    stage["privacypolicybutton"].setVisible(false);
    // This path needs no StartScreen, whose constructor would otherwise wire the button.
    stage["disclaimerbutton"].wire([&stage] { disclaimerbuttonpress(stage); });
    explainWithout(stage, reason);
    stage["settingsmissing"]
        .place({.y = place::parked})
        .slideToY(place::signInCard, {.ease = Ease::ElasticOut, .delay = 1s});
}

void StartScreen::explainWithout(Stage& stage, const QString& reason)
{
    stage["settingsmissing"]["message"].setText(reason);
}

void StartScreen::endWithout(Stage& stage)
{
    stage["privacypolicybutton"].setVisible(true);
    stage["settingsmissing"].slideToY(place::parked, {.ease = Ease::In});
}

void StartScreen::showFooter(Stage& stage, const Clock& clock)
{
    // Each arg() fills the lowest marker left, so these calls must keep the order of %1 to %4.
    stage["copyrightmessage"].setText(tr("%1 © %2–%3 · Version %4")
                                          .arg(appName)
                                          .arg(firstCopyrightYear)
                                          .arg(clock.my_date().year())
                                          .arg(version));
    stage["splashscreen"].fadeTo(0, {1s, Ease::SlowElasticInOut});
}

void StartScreen::onLoginCompleteloginnotice(const FormReply& reply)
{
    const std::optional<QString> text = reply.value("var1");
    if (!text || *text == u"No message")
        return;
    Clip& notice = m_stage["loginscreen"]["noticemessage"];
    notice["message"].setText(*text);
    // Alpha goes to 0 before the fade is asked for, or the notice would stand there whole during
    // the delay.
    notice.setVisible(true).setAlpha(0).fadeTo(1, {.ease = Ease::ElasticOut, .delay = 1s});
}

void StartScreen::disclaimerbuttonpress(Stage& stage)
{
    Clip& disclaimer = stage["disclaimer"].raise();
    // The second fade starts when the first has ended: 1s in, 2s held, 1s out.
    disclaimer.fadeTo(1, {1s},
                      [&disclaimer] { disclaimer.fadeTo(0, {.duration = 1s, .delay = 2s}); });
}

} // namespace orv
