#include "activities/bandbutton.h"

#include "platform/clip.h"

namespace orv {
namespace {

/// A tap on a button that is fainter than this is the rest of a double tap on the one before it.
constexpr double plainlyVisible = 0.5;

} // namespace

BandButton::BandButton(Clip& clip)
    : m_clip(clip)
{}

void BandButton::offer(Action onTap)
{
    m_clip.setVisible(true).fadeTo(1).wire([this, onTap = std::move(onTap)] {
        if (m_clip.alpha() < plainlyVisible)
            return;
        withdraw();
        onTap();
    });
}

void BandButton::withdraw()
{
    m_clip.unwire().fadeTo(0, {}, [this] { m_clip.setVisible(false); });
}

void BandButton::hide()
{
    m_clip.unwire().stopTween().setAlpha(0).setVisible(false);
}

} // namespace orv
