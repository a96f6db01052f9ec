#pragma once

#include "common/epoch.h"
#include "gapanalysis/sheetrules.h"
#include "platform/scrolllist.h"
#include "shell/appserver.h"

namespace orv {

struct Shell;

/// A sheet that has arrived, and whose marks it holds.
struct OpenSheet
{
    double gapid = 0;
    std::optional<GapStudent> student; ///< none for the user's own sheet
    QList<GapQuestion> questions;
};

/// The lists that lead to a sheet: the staff's exam boards, the sheets of a board, and the staff's
/// register of a class.
class SheetLists : public QObject
{
    Q_OBJECT

public:
    explicit SheetLists(const Shell& shell);

    void showexamboards();
    /// Boards are numbered from 1.
    void chooseExamBoard(int gapexamboardchoice);
    /// Brings back, as it was, the list from which a sheet was opened.
    void returnFromSheet();

signals:
    /// The list is sliding away to make room for it.
    void sheetArrived(const orv::OpenSheet& sheet);

private:
    void retrieveallgapsheets();
    void ongapdetailCompletegroupdetail2(const FormReply& reply);
    void filteronoffbuttonpress();
    void onSheetButton(int row, const QString& button);
    void loadindividualgapanalysisinputsheet();
    void gotostudentdataentrysheet(int row);
    void loadgapanalysisinputsheet(const std::optional<GapStudent>& student);

    void wireBack(Clip& from, Clip& to);
    /// Only the latest request is answered, and only while its list has not been left.
    void load(const FormRequest& request, const AppServer::ReplyHandler& onReply,
              const Action& onFailure);

    const Shell& m_shell;
    Clip& m_examboardselect;
    Clip& m_gapsheetselection;
    Clip& m_studentregisterselect;
    ScrollList m_boards;
    ScrollList m_sheets;
    ScrollList m_register;
    Epoch m_request;
    int m_gapexamboardchoice = 0;
    bool m_filterschool = false;
};

} // namespace orv
