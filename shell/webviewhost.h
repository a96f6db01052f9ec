#pragma once

#include "common/epoch.h"
#include "shell/pages.h"

#include <QObject>
#include <QUrl>

namespace orv {

class Clip;
class WebView;
struct Shell;

/// Shows server pages over the whole stage, with a bar to close them. A caller fills in the
/// Selection and calls an opener; closing shows the screen that it was called from.
class WebViewHost : public QObject
{
    Q_OBJECT

public:
    WebViewHost(const Shell& shell, WebView& view, QUrl server);

    // These replace a view that is open.
    void transitiontoonscreen();
    void transitiontoleaguetableanalysis();
    void transitiontoexporttopdf();
    void transitiontoexporttocsv();
    void transitiontoclassanalysisusagedata();
    void transitiontoclassanalysisusagedatab();

    // These leave it.
    void loadclassgapanalysisinputsheet();
    void grabgapcsvedit();

    /// The close bar without a view, as the staff scoreboard's close control.
    void slideCloseBarIn();
    void closewebviewbuttonpress();

signals:
    // For two report families, "on screen" is a screen of the app's own.
    void staffScoreboardWanted();
    void examBoardsWanted();
    /// The screen that opened the view is done with: the export bar has come, or the view has
    /// been closed.
    void screenLeft();

private:
    void privacypolicybuttonpress();
    void emailmewebviewbuttonpress();

    void placeCloseBar();
    void placeExportBar();

    void replaceView(const std::optional<Page>& page);
    void openUnlessOpen(const std::optional<Page>& page);
    void openLink(const QString& link);
    void openView(const QUrl& address);
    void dropView();

    const Shell& m_shell;
    WebView& m_view;
    const QUrl m_server;
    const Pages m_pages;
    Clip& m_closeBar;
    Clip& m_exportBar;
    Clip* m_barInUse = &m_closeBar;
    bool m_viewOpen = false;
    Epoch m_mailSend; ///< so that only the latest send's reply is told
};

} // namespace orv
