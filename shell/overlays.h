#pragma once

#include "platform/timing.h"

class QString;

namespace orv {

class Clip;
class ScreenReset;
class Stage;

/// The busy indicators, the input blocker and the banners. They lie in layers of their own above
/// every screen, so they never need to be raised.
class Overlays
{
public:
    Overlays(Stage& stage, const ScreenReset& screens);

    Clip& saving;
    Clip& checkingdetails;
    Clip& fadedbackground;
    Clip& connectionerror;
    Clip& refused;
    Clip& succeeded;

    /// fadedbackground takes every tap, whether or not it can be seen.
    void blockInput();
    void releaseInput();

    /// The generic connection-error routine: showFailure(), but not while a user is signing in.
    void onFinishloadererror();
    /// Takes the busy indicators down, releases input and flashes the connection-error banner.
    void showFailure();

    /// Fades the connection-error banner in, holds it and fades it out.
    void flashConnectionError(Duration hold = 1s);
    /// Says that the server did not take a form, though it was reached.
    void showRefusal(const QString& text);
    /// Says that the server has taken what was sent, where the screen would not show it.
    void showSuccess(const QString& text);
    /// Shows a banner at once, and fades it out after 2 s.
    static void showAtOnce(Clip& banner, Duration fade = 1s);

private:
    const ScreenReset& m_screens;
};

} // namespace orv
