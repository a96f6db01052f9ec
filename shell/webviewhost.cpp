#include "shell/webviewhost.h"

#include "common/accountrequests.h"
#include "common/paths.h"
#include "common/sessionstate.h"
#include "platform/stage.h"
#include "platform/webview.h"
#include "shell/appserver.h"
#include "shell/exportmail.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"

namespace orv {

WebViewHost::WebViewHost(const Shell& shell, WebView& view, QUrl server)
    : m_shell(shell)
    , m_view(view)
    , m_server(std::move(server))
    , m_pages(shell.session, shell.selection)
    , m_closeBar(shell.stage["closewebviewview"])
    , m_exportBar(shell.stage["closewebview2"])
{
    shell.stage["privacypolicybutton"].wire([this] { privacypolicybuttonpress(); });
    m_closeBar.wire([this] { closewebviewbuttonpress(); });
    m_exportBar["closewebview"].wire([this] { closewebviewbuttonpress(); });
    m_exportBar["emailme"].wire([this] { emailmewebviewbuttonpress(); });
    // The note gives the box back, whose address the bar then has ready to be typed over.
    m_exportBar["mailstatus"].wire([this] { m_exportBar["mailstatus"].setText({}); });

    // A reset parks the bars but leaves the view, which must not be left without a way out.
    connect(&shell.screens, &ScreenReset::wasReset, this, [this] {
        if (m_viewOpen)
            m_barInUse->place({0, place::webBar});
    });
}

void WebViewHost::transitiontoonscreen()
{
    switch (m_shell.selection.menuscreen) {
    case MenuScreen::Scoreboard:
        emit staffScoreboardWanted();
        break;
    case MenuScreen::GapAnalysis:
        emit examBoardsWanted();
        break;
    case MenuScreen::FeedForward:
        placeCloseBar();
        openLink(m_shell.selection.chosenff1c);
        break;
    default:
        placeCloseBar();
        replaceView(m_pages.onScreen());
    }
}

void WebViewHost::transitiontoleaguetableanalysis()
{
    placeCloseBar();
    replaceView(m_pages.leagueTable());
}

void WebViewHost::transitiontoexporttopdf()
{
    placeExportBar();
    replaceView(m_pages.pdfExport());
}

void WebViewHost::transitiontoexporttocsv()
{
    placeExportBar();
    replaceView(m_pages.csvExport());
}

void WebViewHost::transitiontoclassanalysisusagedata()
{
    placeExportBar();
    replaceView(m_pages.usageData(page::classUsage));
}

void WebViewHost::transitiontoclassanalysisusagedatab()
{
    placeExportBar();
    replaceView(m_pages.usageData(page::gapUsage));
}

void WebViewHost::loadclassgapanalysisinputsheet()
{
    placeCloseBar();
    openUnlessOpen(m_pages.classGapSheet());
}

void WebViewHost::grabgapcsvedit()
{
    placeExportBar();
    openUnlessOpen(m_pages.gapTemplateCsv());
}

void WebViewHost::privacypolicybuttonpress()
{
    placeCloseBar();
    openUnlessOpen(Page{page::privacy});
}

void WebViewHost::slideCloseBarIn()
{
    placeCloseBar();
    m_closeBar.place({.y = place::below}).slideToY(place::webBar);
}

void WebViewHost::closewebviewbuttonpress()
{
    dropView();
    m_closeBar.place({.x = place::farRight});
    m_exportBar.place({.x = place::farRight});
    emit screenLeft();
}

void WebViewHost::emailmewebviewbuttonpress()
{
    m_shell.stage.clearFocus();
    const QString address = m_exportBar["emailittome"].text().trimmed();
    if (address.isEmpty())
        return;

    Clip& button = m_exportBar["emailme"].setVisible(false);
    Clip& status = m_exportBar["mailstatus"]
                       .setText(exportmail::sending(address))
                       .setFrame(exportmail::mailframe::sending);
    // A reply to an earlier send, or for an export since closed, says nothing of this one.
    m_mailSend.advance();
    m_shell.server.post(
        request::emailExport(m_shell.session, address),
        m_mailSend.guard([address, &button, &status](const FormReply& reply) {
            const bool sent = reply.success() == u"true";
            status.setText(exportmail::outcome(reply, address))
                .setFrame(sent ? exportmail::mailframe::sent : exportmail::mailframe::notSent);
            button.setVisible(!sent);
        }),
        m_mailSend.guard([&button, &status] {
            status.setText(exportmail::unreachable()).setFrame(exportmail::mailframe::notSent);
            button.setVisible(true);
        }));
}

void WebViewHost::placeCloseBar()
{
    m_barInUse = &m_closeBar.stopTween().place({0, place::webBar}).raise();
}

void WebViewHost::placeExportBar()
{
    m_closeBar.stopTween().place({.y = place::parked});
    m_barInUse = &m_exportBar.place({0, place::webBar}).raise();
    m_exportBar["emailme"].setVisible(true);
    m_exportBar["mailstatus"].setText({});
    m_mailSend.advance();
    // A student's export goes only to the address on their account, which the profile sets, and
    // the box says so. Staff type any address, and the box keeps what they typed.
    Clip& address = m_exportBar["emailittome"];
    const bool ownAddressOnly = m_shell.session.isStudent();
    if (ownAddressOnly || address.get("readOnly").toBool())
        address.setText(ownAddressOnly ? m_shell.session.emailaddress : QString());
    address.set("readOnly", ownAddressOnly);
    emit screenLeft();
}

void WebViewHost::replaceView(const std::optional<Page>& page)
{
    dropView();
    openUnlessOpen(page);
}

void WebViewHost::openUnlessOpen(const std::optional<Page>& page)
{
    if (m_viewOpen)
        return;
    QUrl address;
    if (page) {
        address = m_server;
        address.setPath(page->path);
        if (!page->query.isEmpty())
            address.setQuery(QString::fromLatin1(encodeForm(page->query)), QUrl::StrictMode);
    }
    openView(address);
}

void WebViewHost::openLink(const QString& link)
{
    dropView();
    // Links come from uploaded files. Any other scheme could show a file of this device, and ends
    // as a load error does: with the bar and the note, but no view.
    const QUrl address(link);
    if (address.isValid() && (address.scheme() == u"https" || address.scheme() == u"http"))
        openView(address);
    else
        m_shell.overlays.flashConnectionError();
}

void WebViewHost::openView(const QUrl& address)
{
    m_viewOpen = true;
    // Without a word, the bar alone would stand over the screen beneath as if it were the page.
    m_view.open(address, [this] {
        dropView();
        m_shell.overlays.flashConnectionError();
    });
}

void WebViewHost::dropView()
{
    m_shell.stage.clearFocus();
    if (std::exchange(m_viewOpen, false))
        m_view.close();
}

} // namespace orv
