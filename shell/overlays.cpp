/*
 * Controls the indicators and banners that any screen may need, each a clip looked up once and
 * kept by reference. Blocking input and showing the busy clips are separate steps, so a caller
 * that starts both has to end both.
 */
#include "shell/overlays.h"

#include "platform/stage.h"
#include "shell/screenreset.h"

namespace orv {

Overlays::Overlays(Stage& stage, const ScreenReset& screens)
    : saving(stage["saving"])
    , checkingdetails(stage["checkingdetails"])
    , fadedbackground(stage["fadedbackground"])
    , connectionerror(stage["connectionerror"])
    , refused(stage["refused"])
    , succeeded(stage["succeeded"])
    , m_screens(screens)
{}

void Overlays::blockInput()
{
    fadedbackground.setTakesTaps(true);
}

void Overlays::releaseInput()
{
    fadedbackground.setTakesTaps(false);
}

void Overlays::onFinishloadererror()
{
    if (m_screens.hasChangedScreen())
        showFailure();
}

void Overlays::showFailure()
{
    // Fading fadedbackground out does not stop it from taking taps, hence the separate release.
    for (Clip* overlay : {&saving, &checkingdetails, &fadedbackground})
        overlay->fadeTo(0, {1s});
    releaseInput();
    flashConnectionError();
}

void Overlays::flashConnectionError(Duration hold)
{
    // The fade-out is started from the end of the fade-in. With the default hold the banner takes
    // 1 s to appear, stays 1 s and takes 1 s to go.
    connectionerror.raise().setAlpha(0).fadeTo(
        1, {1s}, [this, hold] { connectionerror.fadeTo(0, {.duration = 1s, .delay = hold}); });
}

void Overlays::showRefusal(const QString& text)
{
    refused["message"].setText(text);
    showAtOnce(refused);
}

void Overlays::showSuccess(const QString& text)
{
    succeeded["message"].setText(text);
    showAtOnce(succeeded);
}

void Overlays::showAtOnce(Clip& banner, Duration fade)
{
    banner.raise().setAlpha(1).fadeTo(0, {.duration = fade, .delay = 2s});
}

} // namespace orv
