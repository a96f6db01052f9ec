/*
 * Delivers a message through an SMTP server with libcurl, or into the outbox folder when no server
 * is set. The constructor refuses unusable settings, so the other methods rely on them without
 * checking again. `send` and `rehearse` share `talkToRelay`, where a null message means to connect
 * without mailing, so a rehearsal uses the same address, login and encryption settings as a real
 * mail.
 */
#include "server/mail/mailer.h"

#include "server/access/secrets.h"
#include "server/failure.h"
#include "server/names.h"
#include "server/storage/privatefile.h"

#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace orv::server {
namespace {

// Limits the whole exchange with the server, connecting included, because `send` blocks until it
// is over.
constexpr long timeoutSeconds = 30;

// libcurl calls this for the next piece of the mail, `size` times `count` bytes at most. At the
// end of the buffer it returns 0, which tells libcurl that the mail is complete.
size_t readFromBuffer(char* to, size_t size, size_t count, void* buffer)
{
    return static_cast<size_t>(static_cast<QBuffer*>(buffer)->read(
        to, static_cast<qint64>(size) * static_cast<qint64>(count)));
}

} // namespace

Mailer::Mailer(MailSettings settings, QString outbox)
    : m_settings(std::move(settings))
    , m_outbox(std::move(outbox))
{
    if (!isMailAddress(m_settings.from))
        throw Failure("The sender of mail must be a plain e-mail address.");
    const QUrl url(m_settings.smtpUrl);
    const bool isSmtp =
        (url.scheme() == "smtp" || url.scheme() == "smtps") && !url.host().isEmpty();
    // A login inside the URL is refused because the choice of encryption in `talkToRelay` looks at
    // `user` alone.
    if (!m_settings.smtpUrl.isEmpty() && (!isSmtp || !url.userInfo().isEmpty()))
        throw Failure("The SMTP address must look like smtp://host:port or smtps://host:port.");
    // `isSmtp` is false for an empty URL too, so a login without a server is refused here.
    if (!m_settings.user.isEmpty() && (!isSmtp || m_settings.password.isEmpty()))
        throw Failure("An SMTP login needs an SMTP address and a password.");
}

void Mailer::send(const Message& message, const QDateTime& now) const
{
    const QByteArray mime = toMime(message, m_settings.from, now);
    if (!m_settings.smtpUrl.isEmpty()) {
        talkToRelay(message.to, &mime);
        return;
    }
    makePrivateFolder(m_outbox);
    constexpr int uniqueLength = 9;
    // The UTC time makes the names sort by age, and the piece of a token keeps apart mails written
    // in the same millisecond.
    const QString name =
        now.toUTC().toString("yyyyMMdd-HHmmss-zzz-") + newToken().left(uniqueLength) + ".eml";
    writePrivateFile(m_outbox + u'/' + name, mime);
}

void Mailer::rehearse() const
{
    if (m_settings.smtpUrl.isEmpty())
        makePrivateFolder(m_outbox);
    else
        talkToRelay({}, nullptr);
}

void Mailer::talkToRelay(const QString& to, const QByteArray* mime) const
{
    QBuffer content;
    // libcurl keeps a pointer to this list and to `content`, so both are declared before the
    // handle and outlive it. In a rehearsal the list holds just `<>` and is not used.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, qPrintable(u'<' + to + u'>')), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   curl_easy_cleanup);
    const auto check = [](CURLcode code) {
        if (code != CURLE_OK)
            throw Failure(QString("The mail server did not take the mail: %1.")
                              .arg(curl_easy_strerror(code)));
    };
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`. It
    // copies strings, which lets the temporaries below end with their statement.
    const auto set = [&](CURLoption option, auto value) {
        check(curl_easy_setopt(curl.get(), option, value));
    };

    set(CURLOPT_URL, qUtf8Printable(m_settings.smtpUrl));
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, timeoutSeconds);
    // libcurl, unlike the OpenSSL beneath it, does not look here by itself.
    if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
        set(CURLOPT_CAINFO, authorities.constData());
    // A login never travels unencrypted.
    set(CURLOPT_USE_SSL, long{m_settings.user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (!m_settings.user.isEmpty()) {
        set(CURLOPT_USERNAME, qUtf8Printable(m_settings.user));
        set(CURLOPT_PASSWORD, qUtf8Printable(m_settings.password));
    }

    if (mime) {
        // `QBuffer` takes no new data while open, so it is filled first.
        content.setData(*mime);
        content.open(QIODevice::ReadOnly);
        set(CURLOPT_MAIL_FROM, qPrintable(u'<' + m_settings.from + u'>'));
        set(CURLOPT_MAIL_RCPT, recipients.get());
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READFUNCTION, &readFromBuffer);
        set(CURLOPT_READDATA, &content);
    } else {
        set(CURLOPT_CONNECT_ONLY, 1L);
    }
    check(curl_easy_perform(curl.get()));
}

} // namespace orv::server
