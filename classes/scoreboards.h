#pragma once

#include "classes/scoreboardrows.h"
#include "common/epoch.h"
#include "common/loosevalue.h"
#include "platform/scrolllist.h"

namespace orv {

class FormReply;
class Pickers;
struct Shell;

/// A student's board of their own class, and the staff's board of any class, in its two views.
class Scoreboards : public QObject
{
    Q_OBJECT

public:
    Scoreboards(const Shell& shell, Pickers& pickers);

    void scoreboardbuttonpress();
    /// Asks for the board of the class that has been picked.
    void showstaffscoreboard();
    /// Takes the boards down once the web view that was opened from them is done with them.
    void putAway();

private:
    void onLoginCompletescoreboard(const FormReply& reply);
    void onLoginCompletestaffscoreboard(const FormReply& reply);
    void scoreboardtoggling();
    void processthescoreboard();

    /// Ends the wait. Shows the banner, and gives nothing, for a reply that is no board.
    [[nodiscard]] std::optional<LooseValue> receive(const FormReply& reply);

    const Shell& m_shell;
    Pickers& m_pickers;
    Clip& m_studentBoard;
    Clip& m_staffBoard;
    ScrollList m_studentRows;
    ScrollList m_staffRows;
    LooseValue m_datascoreboard;
    ScoreboardView m_scoreboardtogglevariable = ScoreboardView::Engagement;
    Epoch m_request; ///< only the board of the class tapped last may be shown
};

} // namespace orv
