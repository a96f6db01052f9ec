/*
 * Links the menu, the chooser and the engines by signals at construction: two of the menu's open
 * the chooser or bring it back, and the chooser's choice of kind and topic goes on to the engines.
 */
#include "activities/activities.h"

#include "shell/mainmenu.h"
#include "shell/shell.h"

namespace orv {

Activities::Activities(const Shell& shell, Coursework& coursework, const QuestionBank& bank)
    : m_chooser(shell, coursework, bank)
    , m_engines(shell, coursework, bank)
{
    QObject::connect(&shell.menu, &MainMenu::takeatestTapped, &m_chooser,
                     &ActivityChooser::takeatestbuttonpress);
    QObject::connect(&shell.menu, &MainMenu::chooserReturned, &m_chooser,
                     &ActivityChooser::slideBack);
    QObject::connect(&m_chooser, &ActivityChooser::activityChosen, &m_engines,
                     &Engines::gotospecificactivity);
}

} // namespace orv
