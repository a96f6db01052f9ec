#pragma once

#include "server/mail/message.h"

namespace orv::server {

struct MailSettings
{
    QString smtpUrl; ///< empty to write mail to the outbox instead
    QString from = "brindleorv@localhost";
    QString user; ///< empty for a relay that asks for no login
    QString password;
};

/// Hands mail to an SMTP server or, without one, writes it into a folder as .eml files.
class Mailer
{
public:
    /// Throws `Failure` for settings that could never work.
    Mailer(MailSettings settings, QString outbox);

    /// Throws `Failure` unless the mail was handed over.
    void send(const Message& message, const QDateTime& now) const;
    /// Goes as far as it can without sending anything, and fails where `send` would.
    void rehearse() const;

private:
    void talkToRelay(const QString& to, const QByteArray* mime) const;

    MailSettings m_settings;
    QString m_outbox;
};

} // namespace orv::server
