/*
 * Shows, hides and lights a row of buttons on a panel; frame 1 is unlit and frame 2 lit. Handlers
 * are wired on showing and removed on hiding.
 */
#include "gapanalysis/choicebar.h"

#include "platform/clip.h"
#include "shell/places.h"

namespace orv {

ChoiceBar::ChoiceBar(Clip& panel, QStringList buttons, std::function<void(int)> onChoice)
    : m_panel(panel)
    , m_buttons(std::move(buttons))
    , m_onChoice(std::move(onChoice))
{}

void ChoiceBar::open()
{
    for (const QString& button : m_buttons)
        m_panel[button].setFrame(1);
    fadeIn();
}

void ChoiceBar::fadeIn()
{
    m_panel.raise().setAlpha(0).fadeTo(1, {.ease = Ease::Out});
    wire();
}

void ChoiceBar::fadeOut()
{
    m_panel.fadeTo(0);
    // Done at once, so a press during the fade no longer counts.
    for (const QString& button : m_buttons)
        m_panel[button].unwire();
}

void ChoiceBar::light(int position)
{
    // A fade still running would otherwise go on changing the alpha set here.
    m_panel.raise().stopTween().setAlpha(1);
    for (int each = 0; each < m_buttons.size(); ++each) {
        const bool lit = each == position;
        m_panel[m_buttons[each]].setAlpha(lit ? 1 : dimmed).setFrame(lit ? 2 : 1);
    }
    wire();
}

void ChoiceBar::wire()
{
    // The handler holds this, so the bar must outlive the wiring.
    for (int position = 0; position < m_buttons.size(); ++position)
        m_panel[m_buttons[position]].wire([this, position] { m_onChoice(position); });
}

} // namespace orv
