#pragma once

#include "gapanalysis/choicebar.h"
#include "gapanalysis/gapsheet.h"
#include "gapanalysis/gaptemplates.h"
#include "gapanalysis/sheetlists.h"

namespace orv {

class Pickers;

/// Gap analysis: owns its screens, and leads to them from the menu and its two bars.
class GapAnalysis : public QObject
{
public:
    GapAnalysis(const Shell& shell, Pickers& pickers, FilePicker& filePicker);

private:
    /// In the order of the step bar.
    enum class Step { RetrieveResults, UploadTemplate, EditTemplate };

    void gapanalysisbuttonpress();
    void examboardbuttonpress(int position);
    void stepbuttonpress(Step step);
    void openSheet(const OpenSheet& sheet);
    void backtomainmenu2();

    void resetForGapAnalysis();
    [[nodiscard]] ChoiceBar& barOfRole();

    const Shell& m_shell;
    Pickers& m_pickers;
    ChoiceBar m_examboardchoice;
    ChoiceBar m_gapanalysissteps;
    SheetLists m_lists;
    GapSheet m_sheet;
    GapTemplates m_templates;
};

} // namespace orv
