/*
 * Fetches a scoreboard, turns it into rows and slides its board into view. The menu button asks
 * for a student's board at once, but sends staff through the pickers first, and
 * showstaffscoreboard makes the request for the class they chose. Both replies pass through
 * receive(), which ends the wait and sorts boards from failures. The staff's reply is kept, so
 * that switching between the two views redraws it without asking the server again.
 */
#include "classes/scoreboards.h"

#include "classes/pickers.h"
#include "common/classrequests.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {
namespace {

// Where the dot stands on the staff board for each view.
constexpr double engagementDotX = 398.75;
constexpr double achievementDotX = 427.75;

constexpr int engagementFrame = 1;
constexpr int achievementFrame = 2;

// Placing the board first makes it rise from the same spot each time, wherever it was left.
void slideUp(Clip& board)
{
    board.place({0, place::parked}).slideToY(place::underMenu);
}

} // namespace

Scoreboards::Scoreboards(const Shell& shell, Pickers& pickers)
    : m_shell(shell)
    , m_pickers(pickers)
    , m_studentBoard(shell.stage["textselection3"])
    , m_staffBoard(shell.stage["textselection3b"])
    , m_studentRows(m_studentBoard["scrollPaneworm"])
    , m_staffRows(m_staffBoard["scrollPaneworm"], &shell.tapGuard)
{
    // Both parts do the same, so a tap that lands on the dot switches the view too.
    for (const char* part : {"scoreboardtoggle", "scoreboardtoggledot"})
        m_staffBoard[part].wire([this] { scoreboardtoggling(); });
}

void Scoreboards::putAway()
{
    if (m_shell.selection.menuscreen != MenuScreen::Scoreboard)
        return;
    // A slide still under way has to stop first, or it could carry the board away from where it is
    // placed.
    for (Clip* board : {&m_studentBoard, &m_staffBoard})
        board->stopTween().place({.y = place::below});
}

void Scoreboards::scoreboardbuttonpress()
{
    m_shell.screens.resetpositions();
    m_shell.menu.select(MainMenu::Tab::Scoreboard);
    if (m_shell.session.isStaff()) {
        // Has to be set before the pickers open, since they take their title and height from it.
        m_shell.selection.menuscreen = MenuScreen::Scoreboard;
        m_pickers.prepareyeargroupscreen();
        return;
    }

    // Left at Scoreboard by a teacher, it would put this board away with the privacy page.
    m_shell.selection.menuscreen = MenuScreen::None;
    m_shell.overlays.checkingdetails.fadeTo(1, {1s});
    // receive() releases the input again when the reply is handled.
    m_shell.overlays.blockInput();
    m_shell.server.post(request::studentScoreboard(m_shell.session),
                        m_shell.screens.visit().guard(
                            [this](const FormReply& reply) { onLoginCompletescoreboard(reply); }));
}

void Scoreboards::onLoginCompletescoreboard(const FormReply& reply)
{
    // When this is empty, receive() has already shown the banner, and the board is left where it
    // was.
    const std::optional<LooseValue> board = receive(reply);
    if (!board)
        return;
    m_studentRows.setRows(studentScoreboardRows(*board));
    slideUp(m_studentBoard);
}

void Scoreboards::showstaffscoreboard()
{
    const Selection& picked = m_shell.selection;
    m_shell.overlays.checkingdetails.fadeTo(1, {1s});
    // This method does not block input, so a second class may be tapped while a reply is still
    // out. Advancing before the guard is made keeps the earlier reply from replacing the later
    // board.
    m_request.advance();
    m_shell.server.post(
        request::staffScoreboard(m_shell.session, QString::number(picked.selectedyeargroup),
                                 picked.selectedgroup),
        m_shell.screens.visit().guard(m_request.guard(
            [this](const FormReply& reply) { onLoginCompletestaffscoreboard(reply); })));
}

void Scoreboards::onLoginCompletestaffscoreboard(const FormReply& reply)
{
    const std::optional<LooseValue> board = receive(reply);
    if (!board)
        return;
    // Stored before the redraw, which reads it from here, as does each later toggle. The view is
    // not reset, so a new class opens in the view chosen last.
    m_datascoreboard = *board;
    processthescoreboard();
    slideUp(m_staffBoard);
    m_shell.web.slideCloseBarIn();
}

void Scoreboards::scoreboardtoggling()
{
    m_scoreboardtogglevariable = m_scoreboardtogglevariable == ScoreboardView::Engagement
                                     ? ScoreboardView::Achievement
                                     : ScoreboardView::Engagement;
    processthescoreboard();
}

// Sets everything that depends on the view together, so that the dot, the header, the message and
// the rows agree. It runs for a new reply and for a toggle alike.
void Scoreboards::processthescoreboard()
{
    const bool engagement = m_scoreboardtogglevariable == ScoreboardView::Engagement;
    m_staffBoard["scoreboardtoggledot"].place({.x = engagement ? engagementDotX : achievementDotX});
    m_staffBoard["scoreboardheader"].setText(engagement ? tr("Here is the engagement scoreboard")
                                                        : tr("Here is the achievement scoreboard"));
    m_staffBoard["scoreboardmessage"].setFrame(engagement ? engagementFrame : achievementFrame);
    // The rows are built anew and not just relabelled, because each view ranks by its own score.
    m_staffRows.setRows(
        staffScoreboardRows(m_datascoreboard, m_scoreboardtogglevariable, m_shell.session.userid));
}

std::optional<LooseValue> Scoreboards::receive(const FormReply& reply)
{
    // Both steps come before the reply is judged, so that a bad one does not leave the screen
    // waiting.
    m_shell.overlays.checkingdetails.fadeTo(0, {1s});
    m_shell.overlays.releaseInput();
    LooseValue board = LooseValue::parse(reply.var1());
    // An empty array still counts as a board and simply gives no rows.
    if (board.isArray())
        return board;
    Overlays::showAtOnce(m_shell.overlays.connectionerror);
    return std::nullopt;
}

} // namespace orv
