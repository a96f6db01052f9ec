#pragma once

#include "platform/formposter.h"

#include <QObject>

class QNetworkAccessManager;

namespace orv {

class ServerTrust;

/// Posts over HTTPS. Cookies are kept in memory only, and nothing is cached. Any status but
/// success is a failure, a redirection included.
class HttpsPoster : public QObject, public FormPoster
{
public:
    explicit HttpsPoster(const ServerTrust& server);

    void post(const FormRequest& request, Completion completion) override;
    void forgetCookies() override;

private:
    void send(const FormRequest& request, Completion completion);

    const ServerTrust& m_server;
    QNetworkAccessManager* m_network = nullptr; ///< holds the cookies; made on first use
};

} // namespace orv
