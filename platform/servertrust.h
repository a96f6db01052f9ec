#pragma once

#include <QList>
#include <QUrl>

class QSslCertificate;

namespace orv {

/// The app server's address, and the authority that is trusted for that server alone.
class ServerTrust
{
public:
    /// The authority is PEM text, or empty if the system's authorities are enough.
    explicit ServerTrust(QUrl server, QByteArray authority = {});

    [[nodiscard]] static bool holdsCertificate(const QByteArray& pem);

    [[nodiscard]] QUrl address(const QString& path) const;

    /// Whether the address is on the server, and the chain leads to the server's own authority,
    /// is in date and names that host.
    [[nodiscard]] bool vouchesFor(const QUrl& address, const QList<QSslCertificate>& chain) const;

private:
    QUrl m_server;
    QByteArray m_authority;
};

} // namespace orv
