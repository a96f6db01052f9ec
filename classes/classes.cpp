#include "classes/classes.h"

#include "shell/mainmenu.h"
#include "shell/shell.h"

namespace orv {

Classes::Classes(const Shell& shell, QuestionBank& bank)
    : m_pickers(shell, bank)
{
    connect(&shell.menu, &MainMenu::classanalysisTapped, &m_pickers,
            &Pickers::classanalysisbuttonpress);
}

} // namespace orv
