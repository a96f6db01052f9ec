/*
 * Joins the four homework screens by signals, so that none of them needs to know another. Control
 * runs from the tasks menu to the recipients, on to the design and from there to the preview, and
 * back the same way. The design's task goes straight to the recipients, which hold the ticked
 * students and send the request.
 */
#include "homework/homework.h"

#include "activities/engines.h"
#include "shell/mainmenu.h"
#include "shell/shell.h"

namespace orv {

Homework::Homework(const Shell& shell, Coursework& coursework, const QuestionBank& bank,
                   Engines& engines)
    : m_tasksMenu(shell, coursework, engines)
    , m_recipients(shell)
    , m_design(shell, bank)
    , m_preview(shell, engines)
{
    connect(&shell.menu, &MainMenu::skillsoverviewTapped, &m_tasksMenu,
            &TasksMenu::skillsoverviewbuttonpress);
    connect(&shell.menu, &MainMenu::tasksReturned, &m_tasksMenu, &TasksMenu::returnFromRun);
    connect(&engines, &Engines::taskFinished, &m_tasksMenu, &TasksMenu::finishRun);
    connect(&m_tasksMenu, &TasksMenu::recipientsWanted, &m_recipients,
            &Recipients::setuphomeworkscreen);
    connect(&m_recipients, &Recipients::tasksMenuWanted, &m_tasksMenu, &TasksMenu::slideBack);

    connect(&m_recipients, &Recipients::designWanted, &m_design, &TaskDesign::open);
    connect(&m_design, &TaskDesign::closed, &m_recipients, &Recipients::slideBack);
    connect(&m_design, &TaskDesign::previewtaskTapped, &m_preview,
            &TaskPreview::previewtaskbuttonpress);
    connect(&m_design, &TaskDesign::settaskTapped, &m_recipients,
            &Recipients::previewsettaskbuttonpress);
    connect(&m_recipients, &Recipients::taskWasSet, this, [this] {
        // The teacher may have gone on to the preview while the request was under way.
        m_preview.removehomeworkpreviewfeatures();
        // This comes last because leaving the preview slides the design back into view, and
        // close() must then send it away.
        m_design.close();
    });
}

} // namespace orv
