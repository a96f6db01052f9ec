#pragma once

#include <QTcpServer>

namespace orv::server {

/// An SMTP server on loopback that takes any login, and blocks while it serves a connection.
class MailRelay : public QTcpServer
{
public:
    MailRelay();

    [[nodiscard]] QString url() const;
    /// From now on it offers STARTTLS, with these PEM files.
    void offerTls(const QString& certificate, const QString& key);
    /// Serves one connection, answers its mail with `verdict`, and returns all that it was told.
    QByteArray takeOneMail(const QByteArray& verdict);

private:
    void incomingConnection(qintptr descriptor) override;
    [[nodiscard]] QByteArray answerTo(const QByteArray& command) const;

    QString m_certificate;
    QString m_key;
};

} // namespace orv::server
