#pragma once

#include <QStringList>

#include <functional>

namespace orv {

class Clip;

/// A bar of buttons under the menu, of which the one chosen last is lit: the students' exam boards,
/// or the staff's steps.
class ChoiceBar
{
public:
    /// The handler is given the position of the button, from 0.
    ChoiceBar(Clip& panel, QStringList buttons, std::function<void(int)> onChoice);

    /// Fades it in with nothing chosen.
    void open();
    /// Fades it in as it was left.
    void fadeIn();
    void fadeOut();
    /// Shows it at once, with this button lit and the others dimmed.
    void light(int position);

private:
    void wire();

    Clip& m_panel;
    const QStringList m_buttons;
    const std::function<void(int)> m_onChoice;
};

} // namespace orv
