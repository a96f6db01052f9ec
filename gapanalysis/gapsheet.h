#pragma once

#include "gapanalysis/feedforward.h"
#include "gapanalysis/sheetlists.h"

namespace orv {

/// The sheet on which marks are entered and saved.
class GapSheet : public QObject
{
    Q_OBJECT

public:
    explicit GapSheet(const Shell& shell);

    void open(const OpenSheet& sheet);

signals:
    /// It is sliding away, and the menu is wanted back.
    void left();

private:
    void datafocuscode(int row);
    void datacolourcode(int row);
    void onBoxEdited(int row, const QString& text);
    void setBox(int row, const QString& text, const QString& problem = {});

    void savegapanalysisbuttonpress();
    void ongapLoaderCompletestudentsave(const FormReply& reply);
    void warn(const QString& message);
    void feedforwardbuttonpress(int row);
    void backtomenubuttonpressgap();
    void leave();

    void slideIn();
    void slideOut(double x, Action done = {});

    const Shell& m_shell;
    Clip& m_panel;
    Clip& m_savebutton;
    ScrollList m_rows;
    FeedForward m_feedForward;
    /// Holds the marks, since a row that has scrolled out of view has no box.
    OpenSheet m_sheet;
    GapOutcomes m_saved{}; ///< what the server holds, as far as this sheet knows
    bool m_leaveOnSave = false;
    Clip& m_unsaved;
};

} // namespace orv
