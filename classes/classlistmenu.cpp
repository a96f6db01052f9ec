/*
 * Drives the class-list bar from one table that pairs each item's clip with its signal. Opening
 * the bar and tapping an item both go through resetAndWire(), which resets the screens and the
 * items; a tap then marks its item and emits its signal.
 */
#include "classes/classlistmenu.h"

#include "platform/stage.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/shell.h"

namespace orv {
namespace {

struct Item
{
    const char* name;
    // Points to the signal, so that one loop can wire every item.
    void (ClassListMenu::*tapped)();
};

constexpr Item liveItems[] = {
    {"addastudent", &ClassListMenu::addastudentTapped},
    {"editastudent", &ClassListMenu::editastudentTapped},
    {"bulkadd", &ClassListMenu::bulkaddTapped},
    {"passwords", &ClassListMenu::passwordsTapped},
    {"admincontrol", &ClassListMenu::admincontrolTapped},
    {"textselect", &ClassListMenu::textselectTapped},
};

constexpr int idleFrame = 1;
constexpr int selectedFrame = 2;

} // namespace

ClassListMenu::ClassListMenu(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["classlistmenu"])
{
    m_panel["bulkedit"].setAlpha(dimmed);
}

void ClassListMenu::classlistsbuttonpress()
{
    resetAndWire();
    m_panel.fadeTo(1, {.ease = Ease::Out});
}

void ClassListMenu::deselect()
{
    for (const Item& item : liveItems)
        m_panel[item.name].setFrame(idleFrame);
}

void ClassListMenu::resetAndWire()
{
    m_shell.screens.resetpositions();
    deselect();
    for (const Item& item : liveItems) {
        m_panel[item.name].wire([this, item] {
            resetAndWire();
            // The reset affects the bar too, so a tap shows it again at once, without a fade.
            m_panel.setAlpha(1);
            // Must follow resetAndWire(), whose deselect() would undo it.
            m_panel[item.name].setFrame(selectedFrame);
            emit(this->*item.tapped)();
        });
    }
}

} // namespace orv
