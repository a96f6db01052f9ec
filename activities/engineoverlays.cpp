/*
 * Shows the saving sign, the failure notice and the finishing panel over an activity, and blocks
 * input while a save or a finishing panel is pending. Both conditions are kept as state, and each
 * change to them ends in updateInput, which alone decides whether input is blocked.
 */
#include "activities/engineoverlays.h"

#include "platform/clip.h"
#include "shell/overlays.h"

#include <utility>

namespace orv {
namespace {

constexpr double panelShown = 175;
constexpr double panelAway = 1500;
constexpr Timing springIn{.ease = Ease::ElasticOut};

} // namespace

EngineOverlays::EngineOverlays(Overlays& overlays)
    : m_overlays(overlays)
{}

void EngineOverlays::beginSave()
{
    m_saving = true;
    m_overlays.saving.setAlpha(0).fadeTo(1, {1s});
    updateInput();
}

void EngineOverlays::endSave()
{
    m_saving = false;
    m_overlays.saving.setAlpha(1).fadeTo(0, {1s});
    updateInput();
}

void EngineOverlays::failSave()
{
    m_saving = false;
    m_overlays.showFailure();
    // The finishing panel is still up after a failed save, so its background has to be showing
    // too.
    if (m_finishingPanel)
        m_overlays.fadedbackground.fadeTo(1);
    updateInput();
}

void EngineOverlays::congratulate(Clip& panel, Action then)
{
    m_finishingPanel = &panel;
    m_overlays.fadedbackground.setAlpha(0).fadeTo(1, springIn);
    panel.place({.y = panelAway}).slideToY(panelShown, springIn);
    panel["submitbutton"].wire([this, then = std::move(then)] {
        dismiss();
        if (then)
            then();
    });
    updateInput();
}

void EngineOverlays::clear()
{
    // Reset before dismiss, whose updateInput would otherwise still find a save pending and keep
    // input blocked.
    m_saving = false;
    dismiss();
}

void EngineOverlays::dismiss()
{
    // Emptying the pointer first lets updateInput see the panel as gone, and makes a second
    // dismiss leave the clips alone.
    if (Clip* panel = std::exchange(m_finishingPanel, nullptr)) {
        m_overlays.fadedbackground.fadeTo(0, springIn);
        panel->slideToY(panelAway, {.ease = Ease::ElasticIn});
        (*panel)["submitbutton"].unwire();
    }
    updateInput();
}

void EngineOverlays::updateInput()
{
    // One condition ending is not enough: if the panel is closed during a save, input stays
    // blocked until the save ends.
    if (m_saving || m_finishingPanel)
        m_overlays.blockInput();
    else
        m_overlays.releaseInput();
}

} // namespace orv
