/*
 * Loads the list of templates and turns a row's button into a web view, an upload that replaces
 * the template, or a deletion that is confirmed first. Uploads and deletions share send(), which
 * runs a follow-up if the server accepts and crosses the row if it does not. Replies find their
 * row by id and not by position, as the list may have been loaded again meanwhile. Handlers are
 * guarded by the screen visit, so one that comes after the visit has ended does nothing.
 */
#include "gapanalysis/gaptemplates.h"

#include "common/sessionstate.h"
#include "gapanalysis/sheetrules.h"
#include "gapanalysis/templatefile.h"
#include "platform/filepicker.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {
namespace {

ListRow withTick(ListRow row, int frame)
{
    row.values["tick"] = frame;
    row.wired = false;
    return row;
}

} // namespace

GapTemplates::GapTemplates(const Shell& shell, FilePicker& filePicker)
    : m_shell(shell)
    , m_filePicker(filePicker)
    , m_panel(shell.stage["gapeditlist"])
    , m_confirmation(shell.stage["deletetemplate"])
    , m_rows(m_panel["scrollPaneworm"])
{
    m_rows.wire([this](int row, const QString& button) { onButton(row, button); });
    m_confirmation["nobutton"].wire([this] { m_confirmation.setVisible(false); });
}

void GapTemplates::open()
{
    m_panel.slideToY(place::underBar);
    loadeditablegapanalysissheets();
}

void GapTemplates::loadeditablegapanalysissheets()
{
    m_shell.overlays.checkingdetails.fadeTo(1);
    m_rows.clear();
    m_panel["notemplates"].setVisible(false);

    const auto ongapdetailCompletegapedit = [this](const FormReply& reply) {
        m_shell.overlays.checkingdetails.fadeTo(0);
        QList<ListRow> rows = namedRows(reply.var1());
        for (ListRow& row : rows)
            row = withTick(row, tickframe::blank);
        m_rows.setRows(rows);
        m_panel["notemplates"].setVisible(rows.isEmpty());
    };
    // Outdates the guards of earlier list requests, so that of two overlapping loads the newer
    // fills the rows. It must come before the new guard is made.
    m_listRequest.advance();
    m_shell.server.post(
        request::gapTemplateList(m_shell.session),
        m_shell.screens.visit().guard(m_listRequest.guard(ongapdetailCompletegapedit)));
}

void GapTemplates::onButton(int row, const QString& button)
{
    const double gapid = idOf(m_rows.at(row));
    // Stored before the branch, because the web view is given no id.
    m_shell.selection.chosengapanalysis = gapid;
    if (button == u"templatecsv")
        m_shell.web.grabgapcsvedit();
    else if (button == u"uploadtemplate")
        gotogapeditupload(gapid);
    else
        confirmDelete(gapid, m_rows.at(row).text);
}

void GapTemplates::confirmDelete(double gapid, const QString& name)
{
    m_confirmation["message"].setText(
        tr("\"%1\" will be deleted, with every student's marks on it.").arg(name));
    // Wired for each question with the id of the template that the message names.
    m_confirmation["yesbutton"].wire([this, gapid] { gotogapdeletetemplate(gapid); });
    m_confirmation.raise().setVisible(true);
}

void GapTemplates::gotogapdeletetemplate(double gapid)
{
    m_confirmation.setVisible(false);
    send(request::deleteGapTemplate(m_shell.session, gapid), gapid,
         [this] { loadeditablegapanalysissheets(); });
}

void GapTemplates::gotogapeditupload(double gapid)
{
    m_filePicker.choose({"CSV", "*.csv"},
                        m_shell.screens.visit().guard([this, gapid](const auto& content) {
                            onLoadComplete(gapid, content);
                        }));
    // Wipes the ticks and crosses of earlier actions from all rows, so that the next one belongs
    // to this upload.
    for (int row = 0; row < m_rows.rowCount(); ++row)
        m_rows.setRow(row, withTick(m_rows.at(row), tickframe::blank));
}

// No content gives the loader's error note and no mark on the row. Content that cannot be read as
// a template gets a cross without being sent. The rest is posted and ticked once accepted.
void GapTemplates::onLoadComplete(double gapid, const std::optional<QByteArray>& content)
{
    if (!content) {
        m_shell.overlays.onFinishloadererror();
    } else if (const auto file = readTemplateFile(*content, m_shell.session.schoolid, gapid)) {
        send(request::replaceGapTemplate(m_shell.session, *file), gapid,
             [this, gapid] { setTick(gapid, tickframe::tick); });
    } else {
        setTick(gapid, tickframe::cross);
    }
}

void GapTemplates::send(const FormRequest& request, double gapid, const Action& onAccepted)
{
    m_shell.overlays.saving.fadeTo(1);
    // The follow-up is captured as a copy, since the reply comes after the caller's object may
    // have gone.
    const auto onReply = [this, gapid, onAccepted](const FormReply& reply) {
        m_shell.overlays.saving.fadeTo(0);
        if (reply.success() == u"true")
            onAccepted();
        else
            setTick(gapid, tickframe::cross);
    };
    // Guarded by the visit but not by m_listRequest, so loading the list again does not drop the
    // answer to a pending upload.
    m_shell.server.post(request, m_shell.screens.visit().guard(onReply));
}

// If the template is no longer listed, nothing is marked. The same holds for an id that is NaN,
// which equals nothing.
void GapTemplates::setTick(double gapid, int frame)
{
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (idOf(m_rows.at(row)) == gapid)
            m_rows.setRow(row, withTick(m_rows.at(row), frame));
    }
}

} // namespace orv
