/*
 * Joins the menu, two choice bars, the lists, the sheet and the templates into one flow. Staff are
 * given the step bar, others the exam board bar. Entering from the menu or by a step resets the
 * screens first. A sheet that arrives from the lists takes the place of menu and bar, and leaving
 * it brings them back.
 */
#include "gapanalysis/gapanalysis.h"

#include "classes/pickers.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {

GapAnalysis::GapAnalysis(const Shell& shell, Pickers& pickers, FilePicker& filePicker)
    : m_shell(shell)
    , m_pickers(pickers)
    , m_examboardchoice(shell.stage["examboardchoice"], {"edexcel", "aqa", "ocr", "wjec", "other"},
                        [this](int position) { examboardbuttonpress(position); })
    , m_gapanalysissteps(shell.stage["gapanalysissteps"],
                         {"retrieveresults", "uploadtemplate", "edittemplate"},
                         [this](int position) { stepbuttonpress(static_cast<Step>(position)); })
    , m_lists(shell)
    , m_sheet(shell)
    , m_templates(shell, filePicker)
{
    connect(&shell.menu, &MainMenu::gapanalysisTapped, this, &GapAnalysis::gapanalysisbuttonpress);
    connect(&shell.web, &WebViewHost::examBoardsWanted, &m_lists, &SheetLists::showexamboards);
    connect(&m_lists, &SheetLists::sheetArrived, this, &GapAnalysis::openSheet);
    connect(&m_sheet, &GapSheet::left, this, &GapAnalysis::backtomainmenu2);

    for (const char* inactive : {"templatecsv", "templateupload"})
        shell.stage["uploadgapanalysis"][inactive].setAlpha(dimmed);
}

void GapAnalysis::gapanalysisbuttonpress()
{
    resetForGapAnalysis();
    barOfRole().open();
}

void GapAnalysis::examboardbuttonpress(int position)
{
    m_examboardchoice.light(position);
    // Bar positions count from 0 and boards from 1: "edexcel" at position 0 asks for board 1,
    // "other" at 4 for board 5.
    m_lists.chooseExamBoard(position + 1);
}

void GapAnalysis::stepbuttonpress(Step step)
{
    // The reset comes first, so that the step's own screen is moved into view after it and not
    // undone by it.
    resetForGapAnalysis();
    // Positions are cast to Step and back, so the enum must keep the order of the names given to
    // the bar in the constructor.
    m_gapanalysissteps.light(static_cast<int>(step));
    switch (step) {
    case Step::RetrieveResults:
        m_pickers.prepareyeargroupscreen();
        break;
    case Step::UploadTemplate:
        m_shell.stage["uploadgapanalysis"].slideToY(place::underBar);
        break;
    case Step::EditTemplate:
        m_templates.open();
        break;
    }
}

void GapAnalysis::openSheet(const OpenSheet& sheet)
{
    m_shell.menu.hide();
    barOfRole().fadeOut();
    m_sheet.open(sheet);
}

// Reverses openSheet. There is no reset here, because the list from which the sheet was opened has
// to be found where it was left.
void GapAnalysis::backtomainmenu2()
{
    m_shell.menu.show();
    m_shell.menu.select(MainMenu::Tab::GapAnalysis);
    barOfRole().fadeIn();
    m_lists.returnFromSheet();
}

void GapAnalysis::resetForGapAnalysis()
{
    m_shell.screens.resetpositions();
    m_shell.selection.menuscreen = MenuScreen::GapAnalysis;
    m_shell.menu.select(MainMenu::Tab::GapAnalysis);
}

ChoiceBar& GapAnalysis::barOfRole()
{
    return m_shell.session.isStaff() ? m_gapanalysissteps : m_examboardchoice;
}

} // namespace orv
