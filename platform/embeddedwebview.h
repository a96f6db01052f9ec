#pragma once

#include "platform/webview.h"

#include <QObject>
#include <QVariant>

namespace orv {

class Clip;
class ServerTrust;

/// The web view of the running app: an OnDemand item that makes the browser for each page.
class EmbeddedWebView : public QObject, public WebView
{
    Q_OBJECT

public:
    EmbeddedWebView(Clip& holder, const ServerTrust& server);

    /// Must be called before the application object is made.
    static void prepareProcess();

    void open(const QUrl& address, Action onError) override;
    void close() override;

    // What the browser asks and reports.
    Q_INVOKABLE bool trusts(const QUrl& address, const QVariant& certificateError) const;
    Q_INVOKABLE void loadFailed();

private:
    Clip& m_holder;
    const ServerTrust& m_server;
    Action m_onError;
};

} // namespace orv
