#pragma once

#include "platform/timing.h"

namespace orv {

class Clip;

/// Mark or Next: the buttons that take turns in one place of the band above an activity.
class BandButton
{
public:
    explicit BandButton(Clip& clip);

    /// Fades it in, for one tap.
    void offer(Action onTap);
    /// Unwires it and fades it out.
    void withdraw();
    /// The same at once.
    void hide();

private:
    Clip& m_clip;
};

} // namespace orv
