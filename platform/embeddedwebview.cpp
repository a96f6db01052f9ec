#include "platform/embeddedwebview.h"

#include "platform/clip.h"
#include "platform/servertrust.h"
#include "platform/webengine/certificatereader.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <unistd.h>

namespace orv {

EmbeddedWebView::EmbeddedWebView(Clip& holder, const ServerTrust& server)
    : m_holder(holder)
    , m_server(server)
{}

void EmbeddedWebView::prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The browser would list its whole configuration when the first page opens.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // Its own log is not ours to word, and a page's address holds the user's token.
    constexpr char flags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(flags, QByteArray("--log-level=3 ").append(qgetenv(flags)).trimmed());
    // Chromium refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void EmbeddedWebView::open(const QUrl& address, Action onError)
{
    close();
    m_onError = std::move(onError);
    m_holder.set("request", QVariantMap{{"address", address}, {"host", QVariant::fromValue(this)}});
}

void EmbeddedWebView::close()
{
    m_onError = {};
    m_holder.set("request", QVariantMap());
}

bool EmbeddedWebView::trusts(const QUrl& address, const QVariant& certificateError) const
{
    QPluginLoader plugin(QCoreApplication::applicationDirPath() + "/" ORV_WEBENGINE_PLUGIN);
    const auto* reader = qobject_cast<CertificateReader*>(plugin.instance());
    if (!reader)
        qWarning("Cannot check the page's certificate: %s", qPrintable(plugin.errorString()));
    return reader && m_server.vouchesFor(address, reader->chainOf(certificateError));
}

void EmbeddedWebView::loadFailed()
{
    if (const Action onError = std::exchange(m_onError, {}))
        onError();
}

} // namespace orv
