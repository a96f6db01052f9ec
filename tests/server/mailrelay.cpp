#include "tests/server/mailrelay.h"

#include <QSslSocket>

#include <memory>

namespace orv::server {

MailRelay::MailRelay()
{
    listen(QHostAddress::LocalHost);
}

QString MailRelay::url() const
{
    return QString("smtp://127.0.0.1:%1").arg(serverPort());
}

void MailRelay::offerTls(const QString& certificate, const QString& key)
{
    m_certificate = certificate;
    m_key = key;
}

QByteArray MailRelay::takeOneMail(const QByteArray& verdict)
{
    if (!waitForNewConnection(30'000))
        return {};
    const std::unique_ptr<QSslSocket> socket(qobject_cast<QSslSocket*>(nextPendingConnection()));
    socket->write("220 ready\r\n");
    QByteArray told;
    bool inMessage = false;
    while (socket->canReadLine() || socket->waitForReadyRead()) {
        if (!socket->canReadLine())
            continue;
        const QByteArray line = socket->readLine();
        told += line;
        if (line == ".\r\n")
            socket->write(verdict + "\r\n");
        else if (!inMessage)
            socket->write(answerTo(line.trimmed()) + "\r\n");
        inMessage = line == "DATA\r\n" || (inMessage && line != ".\r\n");

        if (line == "STARTTLS\r\n") {
            socket->flush();
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->startServerEncryption();
        }
    }
    return told;
}

void MailRelay::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    addPendingConnection(socket);
}

QByteArray MailRelay::answerTo(const QByteArray& command) const
{
    if (command.startsWith("EHLO"))
        return QByteArray("250-hello\r\n") + (m_key.isEmpty() ? "" : "250-STARTTLS\r\n")
               + "250 AUTH PLAIN";
    if (command == "STARTTLS")
        return "220 go on";
    if (command == "AUTH PLAIN")
        return "334 ";
    if (QByteArray::fromBase64(command).startsWith('\0'))
        return "235 welcome";
    return command == "DATA" ? "354 go on" : "250 fine";
}

} // namespace orv::server
