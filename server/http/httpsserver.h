#pragma once

#include "server/http/certificate.h"
#include "server/http/exchange.h"

#include <functional>
#include <future>
#include <memory>

namespace httplib {
class SSLServer;
}

namespace orv::server {

/// Listens for HTTPS from construction until destruction, which lets the requests in hand finish.
class HttpsServer
{
public:
    /// Called on many threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr qsizetype largestBody = qsizetype{1024} * 1024;

    /// Port 0 picks a free one. Throws `Failure` for a busy port or an unusable certificate.
    HttpsServer(const QString& address, int port, const CertificateFiles& files, Handler handler);
    ~HttpsServer();
    Q_DISABLE_COPY_MOVE(HttpsServer)

    [[nodiscard]] int port() const { return m_port; }

private:
    void addHandlers();
    void bind(const QString& address);

    Handler m_handler;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port;
    int m_socket = -1;
    std::future<bool> m_listening;
};

} // namespace orv::server
