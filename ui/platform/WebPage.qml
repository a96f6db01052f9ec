import QtQuick
import QtWebEngine // qmllint disable import
import BrindleOrv

// The only file that knows which browser shows the pages. A mobile build puts its own view here.
Sheet {
    id: page

    required property url address
    // The EmbeddedWebView.
    required property var host

    function isWeb(target: url): bool {
        return /^https?:/i.test(target.toString());
    }

    WebEngineView {
        id: view

        // Grown with the stage, so that a page reads as large as the app; but on a narrow window
        // the page is laid out to its width instead of shrunk, since the pages reflow.
        readonly property real zoom: Math.max(1, page.width / Theme.stageWidth)

        anchors.fill: parent
        backgroundColor: Theme.paper
        settings.pluginsEnabled: true
        settings.pdfViewerEnabled: true
        settings.errorPageEnabled: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        // Reports can list passwords: they stay in memory, and go with this view.
        profile: WebEngineProfile {
            offTheRecord: true
            httpCacheType: WebEngineProfile.NoCache
        }

        Component.onCompleted: if (page.isWeb(page.address)) url = page.address
        onZoomChanged: zoomFactor = zoom
        onLoadingChanged: load => {
            zoomFactor = zoom;
            if (load.status === WebEngineView.LoadFailedStatus)
                page.host.loadFailed();
        }
        onRenderProcessTerminated: page.host.loadFailed()
        onCertificateError: error => {
            if (page.host.trusts(error.url, error))
                error.acceptCertificate();
            else
                error.rejectCertificate();
        }
        onNavigationRequested: request => {
            if (request.isMainFrame && !page.isWeb(request.url))
                request.reject();
        }
        onContextMenuRequested: request => request.accepted = true
        // Console messages quote the address, which holds the user's token.
        onJavaScriptConsoleMessage: {}
    }

    Rectangle {
        width: parent.width * view.loadProgress / 100
        height: 3
        visible: view.loading
        color: Theme.brand
    }
}
