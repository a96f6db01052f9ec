/*
 * Builds the class-management screens and connects the menus' signals to them. Taps in the main
 * menu open the pickers, the scoreboards or the class-list bar, and the bar's own signals open the
 * screens that belong to it. The bulk-add panel has no class of its own and is handled here.
 */
#include "classes/classes.h"

#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/places.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

// Members are initialised in the order of their declaration. m_scoreboards takes m_pickers and
// m_editStudent takes m_search, so the header must go on declaring the pickers and the search
// first.
Classes::Classes(const Shell& shell, QuestionBank& bank, const SystemBrowser& browse,
                 const QUrl& registerUrl)
    : m_bulkaddstudents(shell.stage["bulkaddstudents"])
    , m_pickers(shell, bank)
    , m_scoreboards(shell, m_pickers)
    , m_menu(shell)
    , m_addStudent(shell)
    , m_search(shell)
    , m_editStudent(shell, m_search)
    , m_textOptions(shell, bank)
    , m_adminControl(shell)
{
    connect(&shell.menu, &MainMenu::classanalysisTapped, &m_pickers,
            &Pickers::classanalysisbuttonpress);
    connect(&shell.menu, &MainMenu::scoreboardTapped, &m_scoreboards,
            &Scoreboards::scoreboardbuttonpress);
    connect(&shell.web, &WebViewHost::staffScoreboardWanted, &m_scoreboards,
            &Scoreboards::showstaffscoreboard);
    connect(&shell.web, &WebViewHost::screenLeft, &m_scoreboards, &Scoreboards::putAway);
    connect(&shell.menu, &MainMenu::classlistsTapped, &m_menu,
            &ClassListMenu::classlistsbuttonpress);

    connect(&m_menu, &ClassListMenu::addastudentTapped, &m_addStudent,
            &AddStudent::addastudentbuttonpress);
    // A cancelled form slides away while the bar stays, so the bar has to be told to drop its
    // highlight.
    connect(&m_addStudent, &AddStudent::cancelled, &m_menu, &ClassListMenu::deselect);
    connect(&m_menu, &ClassListMenu::editastudentTapped, &m_editStudent,
            &EditStudent::editastudentbuttonpress);
    connect(&m_menu, &ClassListMenu::bulkaddTapped, this, &Classes::bulkaddbuttonpress);
    connect(&m_menu, &ClassListMenu::passwordsTapped, &m_pickers, &Pickers::passwordsbuttonpress);
    connect(&m_menu, &ClassListMenu::admincontrolTapped, &m_adminControl,
            &AdminControl::admincontrolbuttonpress);
    connect(&m_menu, &ClassListMenu::textselectTapped, &m_textOptions,
            &TextOptions::textselectbuttonpress);

    // The link is hidden when there is no address to open. The handler holds copies of browse and
    // registerUrl, since it outlives the constructor call that they were passed to.
    m_bulkaddstudents["bulklink"].setVisible(!registerUrl.isEmpty()).wire([browse, registerUrl] {
        browse(registerUrl);
    });
}

void Classes::bulkaddbuttonpress()
{
    m_bulkaddstudents.slideToY(place::underBar, {.ease = Ease::Out});
}

} // namespace orv
