#include "tests/server/connection.h"
#include "tests/server/handshakeflood.h"
#include "tests/server/loopback.h"
#include "tests/server/requesttrickle.h"

#include "common/paths.h"

#include <QElapsedTimer>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace orv;
using namespace orv::server;
using orv::test::LiveServer;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// Far more than the threads that the server has, and than its limit for one address.
constexpr int hangingConnections = 1500;
/// At once for a person; requests of their own take a hundredth of this under the sanitizers.
constexpr auto atOnce = 2s;
/// Slow, but fast enough for a request to keep its place until its time is up.
constexpr RequestTrickle::Pace keepingPace{.bytes = 2048, .every = 1s};

/// How long a request for the notice takes from `from`, on a new connection; a minute if none.
Clock::duration noticeTime(const LiveServer& server, const char* from)
{
    const Clock::time_point start = Clock::now();
    const bool answered =
        Connection(server, from).post(path::notice, "versionnumber=3.28").startsWith("var1=");
    return answered ? Clock::now() - start : Clock::duration(1min);
}

/// Sends the header of a TLS record and then one byte of it a second. Returns how long the server
/// took to cut the connection, or `longest` if it did not.
Clock::duration cutAfterTrickledHandshake(quint16 port, Clock::duration longest)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval second{.tv_sec = 1, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
    const Clock::time_point start = Clock::now();
    Clock::duration taken = longest;
    const char header[] = "\x16\x03\x01\x02\x00";
    if (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0
        && send(socket, header, sizeof header - 1, MSG_NOSIGNAL) > 0) {
        while (Clock::now() - start < longest) {
            char byte = 0;
            if (send(socket, "\x01", 1, MSG_NOSIGNAL) != 1 || recv(socket, &byte, 1, 0) == 0) {
                taken = Clock::now() - start;
                break;
            }
        }
    }
    close(socket);
    return taken;
}

/// Completes a handshake, then sends a request's first line and one header a second. Returns how
/// long the server took to cut the connection, or `longest` if it did not.
Clock::duration cutAfterTrickledRequest(quint16 port, Clock::duration longest)
{
    QSslSocket socket;
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted("127.0.0.1", port);
    if (!socket.waitForEncrypted())
        return Clock::duration::zero();
    const Clock::time_point start = Clock::now();
    socket.write("POST /notice HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    while (Clock::now() - start < longest) {
        socket.write("X-Slow: yes\r\n");
        if (socket.waitForDisconnected(1000) || socket.state() == QAbstractSocket::UnconnectedState)
            return Clock::now() - start;
    }
    return longest;
}

/// Begins a handshake from `from` as the app does, which gives up on a certificate that it does
/// not trust.
void untrustingHandshake(quint16 port, const char* from)
{
    QSslSocket socket;
    QVERIFY(socket.bind(QHostAddress(QString::fromLatin1(from))));
    socket.connectToHostEncrypted("127.0.0.1", port);
    QVERIFY(!socket.waitForEncrypted());
}

/// Whether a TLS handshake that offers only `cipher` succeeds.
bool handshakeWith(quint16 port, QSsl::SslProtocol protocol, const QString& cipher)
{
    QSslSocket socket;
    QSslConfiguration configuration = socket.sslConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(protocol);
    if (!cipher.isEmpty())
        configuration.setCiphers({QSslCipher(cipher)});
    socket.setSslConfiguration(configuration);
    socket.connectToHostEncrypted("127.0.0.1", port);
    return socket.waitForEncrypted();
}

} // namespace

class ServerConnectionsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    std::optional<LiveServer> m_server;
    /// For a server of its own beside that one: one folder has one server.
    QTemporaryDir m_floodedData;

private slots:
    void initTestCase()
    {
        // The hanging connections need files of their own.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        QVERIFY(files.rlim_cur > 2 * hangingConnections);
        test::makeSchoolFolder(m_data.path());
        test::makeSchoolFolder(m_floodedData.path());
        m_server.emplace(m_data.path());
    }

    void oneDeviceCannotStallTheOthers_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("connections");
        QTest::addColumn<bool>("trickling");
        QTest::newRow("from one address") << 1 << hangingConnections << false;
        // Each within its share, and together more than the server has threads for.
        QTest::newRow("from twenty addresses") << 20 << 32 << false;
        // Each within its share, and together every place that the server has, each of them past
        // its handshake and sending a long request at a pace that keeps its place.
        QTest::newRow("trickling from fifteen addresses") << 15 << 32 << true;
    }
    void oneDeviceCannotStallTheOthers()
    {
        QFETCH(int, addresses);
        QFETCH(int, connections);
        QFETCH(bool, trickling);
        LiveServer server(m_floodedData.path());
        QCOMPARE_LT(noticeTime(server, "127.0.0.3"), atOnce);

        const std::vector<QByteArray> from = loopbackAddresses("127.0.1.", addresses);
        std::optional<RequestTrickle> trickle;
        std::vector<std::unique_ptr<HandshakeFlood>> floods;
        if (trickling) {
            trickle.emplace(from, connections, server.port(), keepingPace, 60s);
            QVERIFY2(trickle->waitUntilHeld(addresses * connections, 30s),
                     qPrintable(QString::number(trickle->held())));
        } else {
            floods.reserve(from.size());
            for (const QByteArray& address : from) {
                floods.push_back(
                    std::make_unique<HandshakeFlood>(address, server.port(), connections, 60s));
            }
        }
        for (const auto& flood : floods)
            QVERIFY2(flood->waitUntilHeld(30s), qPrintable(QString::number(flood->held())));
        // Spread over a few seconds, in which a server with a thread for each of them stalls.
        Clock::duration slowest{};
        for (int i = 0; i < 8; ++i) {
            slowest = std::max(slowest, noticeTime(server, "127.0.0.3"));
            std::this_thread::sleep_for(500ms);
        }
        QCOMPARE_LT(slowest, atOnce);
        // The hanging ones were kept waiting, not cut and so made to come back at once.
        if (addresses == 1)
            QCOMPARE(floods.front()->cut(), 0);

        // Nor do they hold up the end.
        const Clock::time_point stop = Clock::now();
        server.process.terminate();
        QVERIFY(server.process.waitForFinished());
        QCOMPARE_LT(Clock::now() - stop, 5s);
        QCOMPARE(server.process.exitCode(), 0);
    }

    void aDevicesFurtherConnectionWaitsItsTurn()
    {
        // As many as one address is served on at once, each to be cut when its handshake is late:
        // five seconds after it came, however long the whole share took to come on a busy machine.
        const Clock::time_point first = Clock::now();
        const HandshakeFlood hanging("127.0.0.4", m_server->port(), 32, 30s);
        QVERIFY(hanging.waitUntilHeld(30s));
        // Each is held once it is open, which may be a little before the server has taken it in
        // from the queue of new connections; until then, a later one could take its place.
        std::this_thread::sleep_for(1s);
        const Clock::duration waited = noticeTime(*m_server, "127.0.0.4");
        QCOMPARE_GT(Clock::now() - first, 5s);
        QCOMPARE_LT(waited, 10s);
    }

    void aHandshakeOrARequestThatDoesNotArriveIsCut()
    {
        const LiveServer& server = *m_server;
        // Each arrives too slowly, though never more than a second passes without a byte: the
        // handshake as a whole, and the request soon after it began, by its rate.
        auto handshake = std::async(std::launch::async, cutAfterTrickledHandshake, server.port(),
                                    Clock::duration(12s));
        const Clock::duration request = cutAfterTrickledRequest(server.port(), 25s);
        QCOMPARE_GT(request, 1s);
        QCOMPARE_LT(request, 6s);
        QCOMPARE_LT(handshake.get(), 9s);
    }

    void aWaitingConnectionOutlastsARequestThatIsServed()
    {
        // As many as one address is served on at once, each sending a form fast enough to keep its
        // place until its time is up, 15 seconds after its first byte.
        const RequestTrickle slow({"127.0.0.5"}, 32, m_server->port(), keepingPace, 40s);
        QVERIFY(slow.waitUntilHeld(32, 30s));
        const Clock::duration waited = noticeTime(*m_server, "127.0.0.5");
        QCOMPARE_GT(waited, 5s);
        QCOMPARE_LT(waited, 20s);
    }

    void aRefusedSignInWaitsOutItsTimeWithoutHoldingAPlace()
    {
        // As many as one address is served on, each refused after the least time that a refusal
        // takes. Meanwhile that address's next request is let in, and answered before any of them.
        constexpr int share = 32;
        const char* const from = "127.0.0.8";
        std::vector<std::future<std::pair<QString, Clock::time_point>>> refusals;
        refusals.reserve(share);
        const Clock::time_point sent = Clock::now();
        for (int i = 0; i < share; ++i) {
            refusals.push_back(std::async(std::launch::async, [this, from] {
                const QString said = Connection(*m_server, from)
                                         .signIn("NOSUCH", "NOBODY", "WRONG")["status"]
                                         .text();
                return std::pair(said, Clock::now());
            }));
        }
        std::this_thread::sleep_for(300ms);
        const QByteArray notice =
            Connection(*m_server, from).post(path::notice, "versionnumber=3.28");
        const Clock::time_point answered = Clock::now();
        QVERIFY(notice.startsWith("var1="));
        for (auto& refusal : refusals) {
            const auto [said, when] = refusal.get();
            QCOMPARE(said, "Login details not recognised.");
            QCOMPARE_GE(when - sent, 500ms);
            QCOMPARE_LT(answered, when);
        }
    }

    void aFailedHandshakeIsLoggedWithItsAddressOnceAMinute()
    {
        for (int i = 0; i < 3; ++i)
            untrustingHandshake(m_server->port(), "127.0.0.6");
        // Logged after those, were they logged.
        untrustingHandshake(m_server->port(), "127.0.0.7");
        QByteArray log;
        QTRY_VERIFY((log += m_server->process.readAllStandardError()).contains("at 127.0.0.7:"));
        QCOMPARE(log.count("at 127.0.0.6:"), 1);
    }

    void onlyAeadSuitesAreOffered_data()
    {
        QTest::addColumn<QSsl::SslProtocol>("protocol");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("TLS 1.3") << QSsl::TlsV1_3 << QString() << true;
        QTest::newRow("GCM") << QSsl::TlsV1_2 << "ECDHE-ECDSA-AES128-GCM-SHA256" << true;
        QTest::newRow("ChaCha20") << QSsl::TlsV1_2 << "ECDHE-ECDSA-CHACHA20-POLY1305" << true;
        QTest::newRow("CBC") << QSsl::TlsV1_2 << "ECDHE-ECDSA-AES128-SHA" << false;
        QTest::newRow("CBC, SHA-256") << QSsl::TlsV1_2 << "ECDHE-ECDSA-AES128-SHA256" << false;
        QTest::newRow("CBC, SHA-384") << QSsl::TlsV1_2 << "ECDHE-ECDSA-AES256-SHA384" << false;
    }
    void onlyAeadSuitesAreOffered()
    {
        QFETCH(QSsl::SslProtocol, protocol);
        QFETCH(QString, cipher);
        QFETCH(bool, accepted);
        QVERIFY(cipher.isEmpty() || !QSslCipher(cipher).isNull());
        QCOMPARE(handshakeWith(m_server->port(), protocol, cipher), accepted);
    }
};

QTEST_GUILESS_MAIN(ServerConnectionsTest)
#include "serverconnections_test.moc"
