/*
 * Shows or clears the update notice according to the sign-in reply, and keeps the first-time
 * overlay held for as long as the notice is up. Both the reply without a version and the end of
 * the closing fade go through newversionclosed(), which is where the hold is released.
 */
#include "shell/newversion.h"

#include "platform/stage.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/signinreply.h"

namespace orv {
namespace {

constexpr double shownY = 160;

} // namespace

NewVersion::NewVersion(Stage& stage, ScreenReset& screens)
    : m_panel(stage["newversion"])
    , m_screens(screens)
{}

void NewVersion::showIfAnnounced(const SignInReply& reply)
{
    const std::optional<double> newestversion = reply.newestversion();
    if (!newestversion) {
        newversionclosed();
        return;
    }

    // The hold is set before the panel starts to fade in, so the overlay cannot come up in the
    // meantime.
    m_screens.holdFirstTimeOverlay(true);
    m_panel["closebutton"].wire([this] { newversionclosebuttonpress(); });
    m_panel["message"].setText(
        tr("We are always keen to listen to our users and are continually making improvements to "
           "the app based on their experiences. Version %1 can now  downloaded from your App Store "
           "by going to your 'Updates' or 'My Apps' area.")
            .arg(numberText(*newestversion)));
    m_panel.place({.y = shownY, .alpha = 0}).fadeTo(1, {1s, Ease::SlowElasticInOut, 1s}, [this] {
        m_panel.raise();
    });
}

void NewVersion::newversionclosebuttonpress()
{
    // Unwired before the fade, so a second tap while the panel fades out does not start the
    // closing again.
    m_panel["closebutton"].unwire();
    m_panel.fadeTo(0, {1s, Ease::SlowElasticInOut}, [this] { newversionclosed(); });
}

void NewVersion::newversionclosed()
{
    m_panel.stopTween().place({.y = place::parked, .alpha = 0});
    m_screens.holdFirstTimeOverlay(false);
}

} // namespace orv
