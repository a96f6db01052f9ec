#include "platform/httpsposter.h"

#include "platform/servertrust.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace orv {
namespace {

// Only paths and status codes are logged: bodies carry passwords and tokens.
Q_LOGGING_CATEGORY(lcNetwork, "brindleorv.network", QtInfoMsg)

/// Set on a reply whose server showed a certificate that it does not vouch for.
constexpr char untrusted[] = "untrusted";

PostOutcome outcome(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError && status / 100 == 2)
        return FormReply(reply.readAll());
    qCInfo(lcNetwork) << reply.url().path() << "failed:" << reply.error() << "status" << status;
    if (reply.property(untrusted).toBool())
        return PostFailure::Untrusted;
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return PostFailure::Unreachable;
    default:
        return PostFailure::Other;
    }
}

} // namespace

HttpsPoster::HttpsPoster(const ServerTrust& server)
    : m_server(server)
{}

void HttpsPoster::post(const FormRequest& request, Completion completion)
{
    // The tap that caused the request is answered on screen first.
    QMetaObject::invokeMethod(
        this, [this, request, completion = std::move(completion)] { send(request, completion); },
        Qt::QueuedConnection);
}

void HttpsPoster::forgetCookies()
{
    if (QNetworkAccessManager* old = std::exchange(m_network, nullptr)) {
        // Requests that are under way, such as a save, are left to finish.
        const auto dropWhenDone = [old] {
            const auto replies = old->findChildren<QNetworkReply*>();
            if (std::ranges::all_of(replies, &QNetworkReply::isFinished))
                old->deleteLater();
        };
        connect(old, &QNetworkAccessManager::finished, old, dropWhenDone);
        dropWhenDone();
    }
}

void HttpsPoster::send(const FormRequest& request, Completion completion)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkRequest http(m_server.address(request.path));
    http.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* reply = m_network->post(http, encodeForm(request.fields));
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError>& errors) {
        // The system's authorities do not vouch for the server, but its own may.
        if (m_server.vouchesFor(reply->url(), reply->sslConfiguration().peerCertificateChain()))
            reply->ignoreSslErrors(errors);
        else
            reply->setProperty(untrusted, true);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        completion(outcome(*reply));
    });
}

} // namespace orv
