/*
 * Posts forms to real local servers over HTTPS and checks when a reply is accepted and whose
 * certificate counts. trustIn() reads a server's settings to pair its address with the certificate
 * of a chosen authority, and outcome() turns the result of one post into a word that can be
 * compared. Both tests share the same two servers.
 */
#include "common/accountrequests.h"
#include "platform/httpsposter.h"
#include "platform/servertrust.h"
#include "tests/support/demoserver.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

// The address comes from one server and the certificate from another or from none, so a mismatch
// can be made. The certificate's path is taken relative to the settings file.
ServerTrust trustIn(const DemoServer& server, const DemoServer* authority)
{
    const auto setting = [](const DemoServer& of, const char* key) {
        return QSettings(of.appIni(), QSettings::IniFormat).value(key).toString();
    };
    QFile pem(
        authority
            ? QFileInfo(authority->appIni()).dir().filePath(setting(*authority, "ca_certificate"))
            : QString());
    // Without an authority the file is not opened, and the certificate stays empty.
    return ServerTrust(QUrl(setting(server, "server")),
                       authority && pem.open(QIODevice::ReadOnly) ? pem.readAll() : QByteArray());
}

// Runs the event loop until the callback has filled the result, for a minute at most. The "reply:
// " prefix keeps an empty reply from looking like no result. The words have to stand in the order
// of PostFailure's values.
QString outcome(const ServerTrust& trust, const FormRequest& request)
{
    HttpsPoster poster(trust);
    QString result;
    poster.post(request, [&result](const PostOutcome& outcome) {
        if (const auto* reply = std::get_if<FormReply>(&outcome))
            result = "reply: " + reply->var1();
        else
            result = QStringList{"unreachable", "untrusted", "failure"}.value(
                static_cast<int>(std::get<PostFailure>(outcome)));
    });
    return QTest::qWaitFor([&result] { return !result.isEmpty(); }, 60'000) ? result : "nothing";
}

} // namespace

class HttpsTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyASuccessFromATrustedServerIsAReply()
    {
        const ServerTrust trust = trustIn(m_server, &m_server);
        QCOMPARE(outcome(trust, request::notice()), "reply: No message");
        // The server is trusted here, but a page that isn't there is still no reply.
        QCOMPARE(outcome(trust, {"/missing.php", {}}), "failure");
        QCOMPARE(outcome(trustIn(m_server, nullptr), request::notice()), "untrusted");
        QCOMPARE(outcome(trustIn(m_server, &m_stranger), request::notice()), "untrusted");

        // A port that nothing listens on any more.
        QTcpServer closed;
        // Listening makes the system pick a free port; closing frees it again just before the
        // post.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        QUrl address = trust.address({});
        address.setPort(closed.serverPort());
        closed.close();
        QCOMPARE(outcome(ServerTrust(address.adjusted(QUrl::RemovePath)), request::notice()),
                 "unreachable");
    }

    void theAuthorityIsTrustedForItsServerAlone()
    {
        const auto chain = QSslCertificate::fromPath(m_server.dataFolder() + "/certificate.pem");
        const ServerTrust trust = trustIn(m_server, &m_server);
        QVERIFY(trust.vouchesFor(trust.address("/page"), chain));
        // The same chain is refused for the other server's address, which is all that this trust
        // is made for.
        QVERIFY(!trust.vouchesFor(trustIn(m_stranger, nullptr).address("/page"), chain));

        // The certificate vouches for itself here, so it is the host name, which it doesn't carry,
        // that gets it refused.
        const ServerTrust otherName(QUrl("https://school.example"), chain.value(0).toPem());
        QVERIFY(!otherName.vouchesFor(otherName.address("/page"), chain));
    }

private:
    DemoServer m_server;
    DemoServer m_stranger;
};

QTEST_GUILESS_MAIN(HttpsTest)
#include "https_test.moc"
