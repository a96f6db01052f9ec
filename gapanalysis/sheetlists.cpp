/*
 * Leads from an exam board to its sheets and, for staff, on to a class register, until a sheet is
 * read and handed over by sheetArrived. Staff move sideways through three panels, each with a way
 * back, while others see the list of sheets alone, which comes in vertically. Requests go through
 * load(), where a new one outdates the one before. The board and the filter are kept here, but the
 * chosen sheet is kept in the shared selection, where the web views can find it.
 */
#include "gapanalysis/sheetlists.h"

#include "common/classrequests.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

#include <cmath>

namespace orv {

SheetLists::SheetLists(const Shell& shell)
    : m_shell(shell)
    , m_examboardselect(shell.stage["examboardselect"])
    , m_gapsheetselection(shell.stage["gapsheetselection"])
    , m_studentregisterselect(shell.stage["studentregisterselect"])
    , m_boards(m_examboardselect["scrollPaneworm"])
    , m_sheets(m_gapsheetselection["scrollPaneworm"])
    , m_register(m_studentregisterselect["scrollPaneworm"])
{
    m_boards.wire([this](int row, const QString&) {
        m_examboardselect.slideToX(place::farLeft);
        // Rows count from 0 and boards from 1, so the first row is board 1.
        chooseExamBoard(row + 1);
    });
    m_sheets.wire([this](int row, const QString& button) { onSheetButton(row, button); });
    m_register.wire([this](int row, const QString&) { gotostudentdataentrysheet(row); });
    m_gapsheetselection["filteronoff"].wire([this] { filteronoffbuttonpress(); });

    wireBack(m_examboardselect, shell.stage["groupselect2"]);
    wireBack(m_gapsheetselection, m_examboardselect);
    wireBack(m_studentregisterselect, m_gapsheetselection);
}

void SheetLists::showexamboards()
{
    QList<ListRow> rows;
    // The last number stands for all other boards and is shown as OTHER instead of by name.
    for (int board = 1; board <= examBoardCount; ++board) {
        rows.append({board < examBoardCount ? examBoardName(board) : tr("OTHER"),
                     rowframe::stripeAt(rows.size())});
    }
    m_boards.setRows(rows);
    m_shell.stage["groupselect2"].slideToX(place::farLeft);
    m_examboardselect.place({place::farRight, place::underBar}).slideToX(0);
}

void SheetLists::chooseExamBoard(int gapexamboardchoice)
{
    // Kept so that the school filter can load the same board again.
    m_gapexamboardchoice = gapexamboardchoice;
    retrieveallgapsheets();
}

void SheetLists::returnFromSheet()
{
    // The register was only slid aside and can slide straight back. The list of sheets was parked
    // after its slide, so it first has to be placed under the bar again.
    if (m_shell.session.isStaff())
        m_studentregisterselect.slideToX(0);
    else
        m_gapsheetselection.place({place::left, place::underBar}).slideToX(0);
}

void SheetLists::retrieveallgapsheets()
{
    const SessionState& session = m_shell.session;
    m_sheets.clear();
    // A slide still under way is stopped first, or it would carry on moving the panel that is
    // parked here.
    m_gapsheetselection.stopTween().place({.y = place::parked});
    m_gapsheetselection["backtomenu"].setVisible(session.isStaff());

    // Staff look at the year group they picked, others at their own.
    const QString yeargroup = session.isStaff()
                                  ? QString::number(m_shell.selection.selectedyeargroup)
                                  : session.yeargroup;
    load(
        request::gapSheetList(session, yeargroup, m_gapexamboardchoice, m_filterschool),
        [this](const FormReply& reply) { ongapdetailCompletegroupdetail2(reply); },
        [this] {
            m_shell.overlays.onFinishloadererror();
            // Staff would be left with an empty screen, and no board to tap again.
            if (m_shell.session.isStaff())
                m_examboardselect.slideToX(0);
        });
}

void SheetLists::ongapdetailCompletegroupdetail2(const FormReply& reply)
{
    const bool isStaff = m_shell.session.isStaff();
    QList<ListRow> rows = namedRows(reply.var1());
    for (ListRow& row : rows) {
        row.values["forStaff"] = isStaff;
        row.wired = false;
    }
    m_sheets.setRows(rows);

    // For staff the board list has just left to the left, so the sheets follow from the right.
    // Others tapped a bar that stays, and the sheets come in under it.
    if (isStaff)
        m_gapsheetselection.place({place::farRight, place::underBar}).slideToX(0);
    else
        m_gapsheetselection.place({0, place::parked}).slideToY(place::underBar);
}

// The filter outlasts a change of board, as choosing one does not reset it. Frame 2 shows it on,
// frame 1 off.
void SheetLists::filteronoffbuttonpress()
{
    m_filterschool = !m_filterschool;
    m_gapsheetselection["filteronoff"].setFrame(m_filterschool ? 2 : 1);
    retrieveallgapsheets();
}

void SheetLists::onSheetButton(int row, const QString& button)
{
    // Stored before the branch: the web views are given no id, and loadgapanalysisinputsheet reads
    // it from here. A button with none of the three names opens the sheet itself.
    m_shell.selection.chosengapanalysis = idOf(m_sheets.at(row));
    if (button == u"dataanalysis")
        m_shell.web.loadclassgapanalysisinputsheet();
    else if (button == u"dataexport")
        m_shell.web.transitiontoexporttocsv();
    else if (button == u"report")
        m_shell.web.transitiontoexporttopdf();
    else if (m_shell.session.isStaff())
        loadindividualgapanalysisinputsheet();
    else
        loadgapanalysisinputsheet(std::nullopt);
}

void SheetLists::loadindividualgapanalysisinputsheet()
{
    // Cleared before the panel slides in, so that the students of the last class are not shown, or
    // tapped, while this one loads.
    m_register.clear();
    m_gapsheetselection.slideToX(place::farLeft);
    m_studentregisterselect.place({place::farRight, place::underBar}).slideToX(0);
    load(
        request::studentRegister(m_shell.session,
                                 QString::number(m_shell.selection.selectedyeargroup),
                                 m_shell.selection.selectedgroup),
        [this](const FormReply& reply) { m_register.setRows(namedRows(reply.var1())); },
        [this] {
            m_shell.overlays.showFailure();
            // An empty list would stay once the note has gone: the sheets are there to tap again.
            m_studentregisterselect.slideToX(place::farRight);
            m_gapsheetselection.slideToX(0);
        });
}

void SheetLists::gotostudentdataentrysheet(int row)
{
    const double chosenstudent = idOf(m_register.at(row));
    // NaN needs its own test, because it compares as unequal to 0 and would pass the first.
    if (chosenstudent == 0 || std::isnan(chosenstudent)) {
        Overlays::showAtOnce(m_shell.stage["setuperroruploading"], 500ms);
        return;
    }
    // Name, year group and group are copied now, so the sheet still belongs to this student if the
    // selection changes later.
    loadgapanalysisinputsheet(GapStudent{chosenstudent, m_register.at(row).text,
                                         QString::number(m_shell.selection.selectedyeargroup),
                                         m_shell.selection.selectedgroup});
}

void SheetLists::loadgapanalysisinputsheet(const std::optional<GapStudent>& student)
{
    // Another row can be tapped before the sheet arrives, and its marks must not go to that one.
    const double gapid = m_shell.selection.chosengapanalysis;
    const auto gotostudentgapanalysissheet = [this, gapid, student](const FormReply& reply) {
        const std::optional<QList<GapQuestion>> questions = readSheet(reply.var1());
        // A reply that holds no sheet leaves the list in place, as the slides come after this
        // check.
        if (!questions)
            return;
        if (student) {
            m_studentregisterselect.slideToX(place::farLeft);
        } else {
            // Parked when the slide ends, which is why returnFromSheet places this panel before
            // sliding it in.
            m_gapsheetselection.slideToX(
                place::left, {}, [this] { m_gapsheetselection.place({.y = place::parked}); });
        }
        emit sheetArrived({gapid, student, *questions});
    };
    load(request::gapSheet(m_shell.session, gapid, student), gotostudentgapanalysissheet,
         [this] { m_shell.overlays.showFailure(); });
}

void SheetLists::wireBack(Clip& from, Clip& to)
{
    from["backtomenu"].wire([this, &from, &to] {
        // Advancing without a new request drops the pending reply, so a late list cannot slide in
        // over the panel gone back to. The dropped handler would have hidden the checking note, so
        // that is done here.
        m_request.advance();
        m_shell.overlays.checkingdetails.fadeTo(0);
        from.slideToX(place::farRight);
        to.slideToX(0);
    });
}

void SheetLists::load(const FormRequest& request, const AppServer::ReplyHandler& onReply,
                      const Action& onFailure)
{
    // Must come before the guards below are made, since they hold for the current request. If
    // board 1 and then board 2 is tapped, the answer for board 1 is dropped even if it comes last.
    m_request.advance();
    m_shell.overlays.checkingdetails.fadeTo(1, {.ease = Ease::Out});
    const auto whileWanted = [this](auto handler) {
        // Both guards must hold: the same visit to the screens, and no newer request or step back
        // in these lists.
        return m_shell.screens.visit().guard(m_request.guard(std::move(handler)));
    };
    m_shell.server.post(request, whileWanted([this, onReply](const FormReply& reply) {
                            m_shell.overlays.checkingdetails.fadeTo(0);
                            onReply(reply);
                        }),
                        whileWanted(onFailure));
}

} // namespace orv
