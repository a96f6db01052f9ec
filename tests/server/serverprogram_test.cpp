/*
 * Runs the built server program as a process of its own and checks what only the whole program can
 * show: its commands, exit codes, log, files, TLS, mail, limits and service unit. One-off commands
 * go through run and failsWith; a serving program is a LiveServer, spoken to through Connection or
 * a raw socket. Most tests share the demo folder that initTestCase fills, one after another, so a
 * server must be gone before the next test serves that folder, and what a test saves is there for
 * those after it. Tests that set up schools or do damage use folders of their own.
 */
#include "tests/server/connection.h"
#include "tests/server/mailrelay.h"

#include "common/passwordscrambler.h"
#include "common/paths.h"
#include "common/rollingtoken.h"
#include "server/access/throttle.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <unistd.h>

using namespace orv;
using namespace orv::server;
using orv::test::LiveServer;
using orv::test::serverProgram;

namespace {

// Standard output and standard error are kept apart, since new passwords are read from the first
// and failures from the second.
struct Outcome
{
    int code;
    QString output;
    QString error;
};

// Meant for commands that end by themselves. waitForFinished gives up after 30 seconds, so a
// `serve` that wrongly started would come back as a failed check and not hang the test.
Outcome run(const QStringList& arguments)
{
    QProcess process;
    process.start(serverProgram(), arguments);
    process.waitForFinished();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A file that cannot be opened gives the same empty bytes as an empty one, so a caller that
// compares two files must also check that there was something to compare.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failure has to end with code 1 and say why in exactly one line on standard error, so a second
// message or a page of usage fails the check too.
bool failsWith(const QStringList& arguments, const QString& words)
{
    const Outcome outcome = run(arguments);
    return outcome.code == 1 && outcome.error.count(u'\n') == 1 && outcome.error.contains(words);
}

/// Has a school's own authority, "ca.pem", issue "own.pem" with the key "own.key" for loopback.
bool issueCertificate(const QTemporaryDir& folder)
{
    // The name serves as the subject and as the name of both files. OpenSSL works inside the
    // folder, so the folder's path, which might hold a space, never goes through the split.
    const auto request = [&](const QString& name, const QStringList& more) {
        QProcess openssl;
        openssl.setWorkingDirectory(folder.path());
        openssl.start(
            "openssl",
            QString("req -x509 -newkey rsa:2048 -noenc -subj /CN=%1 -keyout %1.key -out %1.pem")
                    .arg(name)
                    .split(u' ')
                + more);
        return openssl.waitForFinished() && openssl.exitCode() == 0;
    };
    return request("ca", {})
           && request("own", {"-CA", "ca.pem", "-CAkey", "ca.key", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
}

/// A connection that the test speaks HTTP over itself, for requests that no client would make.
bool connectRaw(QSslSocket& socket, const LiveServer& server)
{
    // The certificate is not one that the system's authorities vouch for, and these tests look
    // only at the HTTP that follows.
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted("127.0.0.1", server.port());
    return socket.waitForEncrypted();
}

std::future<QByteArray> postAside(const LiveServer& server, const char* path,
                                  const FormFields& fields)
{
    // The launch policy forces a thread, so the post is under way while the caller plays the
    // relay; a deferred call would not start before get(). The server is held by reference and
    // must outlive the future, while the fields are copied.
    return std::async(std::launch::async,
                      [=, &server] { return Connection(server).post(path, encodeForm(fields)); });
}

/// Saves a mark for one new entry after another until the server goes, and returns how many it
/// acknowledged.
int saveUntilCutOff(const LiveServer& server, const LooseValue& user, QSemaphore& acknowledged)
{
    // Made inside the thread that uses it, as a socket belongs to its thread.
    Connection connection(server);
    QString seed = user["token"].text();
    for (int count = 0;; ++count) {
        // The full stop after the number keeps "entry 1." from being found in "entry 12.".
        const QString document =
            QString(R"([{"topic":"T","data":[{"title":"entry %1.","score":7}]}])").arg(count);
        const FormFields save{{"questiontosave", "1"},
                              {"jsonfeed", document},
                              {"activitynum", "999"},
                              {"scoring", "7"},
                              {"token123", RollingToken(user["idvalue"].text(), seed).text()}};
        // Each accepted save returns the seed of the next token, so saves of one user can only
        // follow one another. Once the server is gone the reply is no acceptance, and `count` is
        // then the number acknowledged: entries 0 to count - 1. The save that was cut off may or
        // may not have been stored, and is not counted.
        seed = FormReply(connection.post(path::saveActivity, encodeForm(as(user, save)))).success();
        if (!isAcceptance(seed))
            return count;
        acknowledged.release();
    }
}

} // namespace

class ServerProgramTest : public QObject
{
    Q_OBJECT

    LooseValue signIn(const LiveServer& server, const char* role, std::size_t index = 0) const
    {
        const LooseValue login = m_logins[role].elements().at(index);
        return Connection(server).signIn(m_logins["school"].text(), login["userid"].text(),
                                         login["password"].text());
    }

    // Shared by most tests below and removed after the last one.
    QTemporaryDir m_demo;
    LooseValue m_logins;

private slots:
    void initTestCase()
    {
        QCOMPARE(run({"demo", "--data", m_demo.path()}).code, 0);
        QFile logins(m_demo.filePath("demo-logins.json"));
        QVERIFY(logins.open(QIODevice::ReadOnly));
        m_logins = LooseValue::parse(logins.readAll());
        // A second `demo` on the same folder has to leave the first as it is, or the logins just
        // read would no longer fit.
        QVERIFY(run({"demo", "--data", m_demo.path()}).output.contains("already"));
    }

    void servesTheDemoPrivatelyAndStopsCleanly()
    {
        LiveServer server(m_demo.path());
        const LooseValue student = signIn(server, "students");
        // The homework is itself JSON held as text within the reply, so it is parsed a second
        // time.
        QCOMPARE(LooseValue::parse(student["homework"].text()).elements().size(), 7U);
        // The same server has to answer under its name as well as under its address.
        server.url.replace("127.0.0.1", "localhost");
        QVERIFY(Connection(server).get(page::privacy, {}).contains("What the server stores"));
        QVERIFY(
            Connection(server).get(page::picture, as(student, {{"image", "6"}})).contains("<svg"));
        QVERIFY(
            Connection(server).get(page::classUsage, as(student, {})).contains("not open to you"));

        // Only the padding grows, so the size of the body alone decides between the two answers
        // below.
        const auto listWithPadding = [&](qsizetype size) {
            const FormFields fields{{"analysisyeargroup", "10"},
                                    {"analysisexamboard", "3"},
                                    {"filterschool", "1"},
                                    {"padding", QString(size, u'x')}};
            return Connection(server).post(path::gapSheetList, encodeForm(as(student, fields)));
        };
        // The limit on a body lies between these two sizes, and a body beyond it gets the form's
        // own refusal and not an HTTP error.
        QVERIFY(listWithPadding(500'000).contains("Mock%20exam"));
        QCOMPARE(listWithPadding(2'000'000), "var1=false");

        QCOMPARE(
            QSettings(m_demo.filePath("app.ini"), QSettings::IniFormat).value("ca_certificate"),
            "certificate.pem");
        // What every device is given may be copied for its user; the rest is the owner's alone.
        const QStringList shared{"app.ini", "certificate.pem"};
        for (const QFileInfo& file : QDir(m_demo.path()).entryInfoList(QDir::Files)) {
            const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
            // A shared file must be readable by both group and others, while any other file must
            // be readable by neither.
            QVERIFY2(shared.contains(file.fileName()) ? file.permissions().testFlags(others)
                                                      : !(file.permissions() & others),
                     qPrintable(file.fileName()));
        }
        // A second server of the folder would take the devices' settings for its own port.
        QFile settings(m_demo.filePath("app.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        const QString address =
            QSettings(settings.fileName(), QSettings::IniFormat).value("server").toString();
        // Port 0 takes any free port, so it is the folder and not the port that stops the second
        // server. The message has to name the process and address of the first.
        QVERIFY(failsWith({"serve", "--data", m_demo.path(), "--port", "0"},
                          QString("served already, by process %1 at %2")
                              .arg(server.process.processId())
                              .arg(address)));
        // The refused start must not have written its own address into the settings.
        QVERIFY(settings.seek(0));
        QCOMPARE(settings.readAll(), written);
        // With its own copy of the database and keys the folder is free to be served, so that the
        // port is all that stands in the way.
        QTemporaryDir another;
        for (const char* file : {"brindleorv.db", "scrambler.key", "storage.key"})
            QVERIFY(QFile::copy(m_demo.filePath(file), another.filePath(file)));
        QVERIFY(
            failsWith({"serve", "--data", another.path(), "--port", QString::number(server.port())},
                      "in use"));

        server.process.terminate();
        QVERIFY(server.process.waitForFinished());
        const QString log = server.process.readAllStandardError();
        // Asked to stop, the program has to come to its own end with code 0 and not be ended by
        // the signal.
        QVERIFY2(server.process.exitStatus() == QProcess::NormalExit
                     && server.process.exitCode() == 0,
                 qPrintable(log));
        // The log names the page that was asked for but not the sign-in that came with it.
        QVERIFY(log.contains(page::classUsage) && !log.contains(student["idvalue"].text()));
    }

    void aKillUnderLoadLosesNoAcknowledgedSaveAndNoSignIn()
    {
        constexpr std::size_t students = 8;
        std::vector<LooseValue> users;
        std::vector<int> counts;
        {
            LiveServer server(m_demo.path());
            QSemaphore acknowledged;
            std::vector<std::future<int>> savers;
            savers.reserve(students);
            // Everyone signs in before the first save, so the kill falls among saves alone.
            while (users.size() < students)
                users.push_back(signIn(server, "students", users.size()));
            // std::async copies its arguments; the wrappers make every thread share the one server
            // and the one semaphore.
            for (const LooseValue& user : users)
                savers.push_back(std::async(std::launch::async, saveUntilCutOff, std::cref(server),
                                            user, std::ref(acknowledged)));
            // Waits up to a minute for 200 acknowledged saves from the eight savers together.
            const bool underLoad = acknowledged.tryAcquire(200, 60'000);
            // The process is killed outright and gets no chance to write anything out or close its
            // database.
            server.process.kill();
            std::ranges::transform(savers, std::back_inserter(counts),
                                   [](auto& saver) { return saver.get(); });
            // Checked only now, because a failed QVERIFY leaves the function at once. Before the
            // kill, the futures would be destroyed while the server still ran, and would wait for
            // savers that never end.
            QVERIFY(underLoad);
        }

        const LiveServer server(m_demo.path());
        // A sign-in made before the kill still opens a page after the restart, without a new one.
        QVERIFY(Connection(server)
                    .get(page::ownTaskResults, as(users.front(), {}))
                    .contains("Your homework results"));
        for (std::size_t i = 0; i < students; ++i) {
            // Every acknowledged entry must be there. One more may be, from the save that was cut
            // off, and that is no fault.
            const QString document = signIn(server, "students", i)["datajson1"].text();
            for (int entry = 0; entry < counts[i]; ++entry)
                QVERIFY(document.contains(QString("entry %1.").arg(entry)));
        }
    }

    void mailIsTrueOnlyOnceTheRelayHasTakenIt()
    {
        MailRelay relay;
        LiveServer server(m_demo.path(), {"--smtp", relay.url()});
        const LooseValue teacher = signIn(server, "staff");
        const FormFields query{{"yeargroup", "10"}, {"classname", "ALL"}, {"topic", "Scoreboard"}};
        QVERIFY(Connection(server).get(page::classPdf, as(teacher, query)).contains("Inter"));

        const FormFields request = as(teacher, {{"emailaddress", "me@school.example"}});
        // The reply is held back until the relay has answered, so the request waits on another
        // thread while this one plays the relay.
        std::future<QByteArray> reply = postAside(server, path::emailExport, request);
        const QByteArray told = relay.takeOneMail("250 queued");
        // The request names no report. What is sent is the scoreboard opened just before, which is
        // why that page is fetched first.
        QCOMPARE(reply.get(),
                 "success=true&sent=Scoreboard%20-%20Year%2010&to=me%40school.example");
        // The six bytes of "%PDF-1" make two whole groups of three in Base64, eight characters
        // without padding, so they stand unchanged at the head of the encoded attachment.
        QVERIFY(told.contains("RCPT TO:<me@school.example>")
                && told.contains(QByteArray("%PDF-1").toBase64()));
        reply = postAside(server, path::emailExport, request);
        // The relay turns the mail down, and the reply must say so, though the same request
        // succeeded a moment ago.
        relay.takeOneMail("554 no");
        QCOMPARE(reply.get(), "success=false");

        // A forgotten password is answered alike for a known and an unknown address, up or down.
        const auto forgotten = [&](const char* address) {
            return postAside(server, path::forgottenPassword,
                             {{"schoolname", "HILL01"}, {"emailaddress", address}});
        };
        for (const char* address : {"mpatel@hillside.example", "nobody@hillside.example"}) {
            reply = forgotten(address);
            // The relay is handed a mail for either address, but only the known one, told here by
            // its first letter, brings a mail with the user id. The replies are the same.
            QCOMPARE(relay.takeOneMail("250 queued").contains("MPATEL"), address[0] == 'm');
            QCOMPARE(reply.get(), "var1=true");
        }
        // With no relay to reach, both kinds of address must again get the same answer.
        relay.close();
        // The last is one more than an address may ask for, and is answered as the others are.
        for (const char* address : {"ajones@hillside.example", "nobody@hillside.example"})
            QVERIFY(forgotten(address).get().contains("could%20not"));

        server.process.terminate();
        QVERIFY(server.process.waitForFinished());
        const QString log = server.process.readAllStandardError();
        // Four requests were made, and the fourth was over the limit. Only the log may show that.
        QVERIFY2(log.contains("Forgotten password refused for HILL01 at 127.0.0.1: too many asked "
                              "from this address"),
                 qPrintable(log));
    }

    void anSmtpLoginGoesOnlyToARelayThatProvesItself()
    {
        const QTemporaryDir keys;
        QVERIFY(issueCertificate(keys));
        // The relay starts without TLS; offerTls further down turns it on.
        MailRelay relay;
        const QStringList options{"--smtp", relay.url(), "--smtp-user", "school"};
        // A user name without the password from the environment has to stop the start, and not
        // lead to mail being sent without a login.
        QVERIFY(failsWith(QStringList{"serve", "--data", m_demo.path()} + options, "a password"));

        const auto loginSent = [&](const char* trusted) {
            // The server inherits the environment as it starts, so both variables are set before
            // it and removed right after, which keeps them from programs started later.
            qputenv("BRINDLEORV_SMTP_PASSWORD", "hush");
            qputenv("SSL_CERT_FILE", trusted ? keys.filePath(trusted).toUtf8() : QByteArray());
            const LiveServer server(m_demo.path(), options);
            qunsetenv("BRINDLEORV_SMTP_PASSWORD");
            qunsetenv("SSL_CERT_FILE");
            const LooseValue teacher = signIn(server, "staff");
            // Opens a report, so that the export has something to send.
            Connection(server).get(page::classUsage, as(teacher, {{"yeargroup", "10"}}));
            std::future<QByteArray> reply = postAside(
                server, path::emailExport, as(teacher, {{"emailaddress", "me@school.example"}}));
            // This is the PLAIN login: a zero byte, the user, a zero byte and the password.
            // QByteArrayLiteral keeps the zero bytes, where a conversion from a C string would end
            // at the first.
            const bool sent = relay.takeOneMail("250 queued")
                                  .contains(QByteArrayLiteral("\0school\0hush").toBase64());
            // The text tells of the reply and of the login together, so a bare "success=false"
            // also proves that the password was not sent.
            return "success=" + FormReply(reply.get()).success() + (sent ? " with the login" : "");
        };
        // The login is withheld first because the relay offers no TLS, then because its
        // certificate comes from an authority that the server was not given. Only with both in
        // order do mail and login go out.
        QCOMPARE(loginSent("ca.pem"), "success=false");
        relay.offerTls(keys.filePath("own.pem"), keys.filePath("own.key"));
        QCOMPARE(loginSent(nullptr), "success=false");
        QCOMPARE(loginSent("ca.pem"), "success=true with the login");
    }

    void servesWithASchoolsOwnCertificate()
    {
        const QTemporaryDir keys;
        QVERIFY(issueCertificate(keys));
        const auto withKey = [&](const char* key) {
            return QStringList{"--certificate", keys.filePath("own.pem"), "--private-key",
                               keys.filePath(key)};
        };
        // The authority's key is a sound key but not the one for own.pem, so the pair has to be
        // refused at the start.
        QVERIFY(failsWith(QStringList{"serve", "--data", m_demo.path()} + withKey("ca.key"),
                          "its key"));

        LiveServer server(m_demo.path(), withKey("own.key"));
        // A device has the certificate beside its copy of the settings.
        QCOMPARE(
            QSettings(m_demo.filePath("app.ini"), QSettings::IniFormat).value("ca_certificate"),
            "own.pem");
        // From here on the client goes by the school's authority, which issued the certificate
        // that the server shows.
        server.certificate = keys.filePath("ca.pem").toUtf8();
        QCOMPARE(signIn(server, "staff")["status"].text(), "success");
    }

    void noRequestCanFillTheMemory()
    {
        const LiveServer server(m_demo.path());
        // Gives the first line of the answer, which is empty if the connection is dropped without
        // one.
        const auto answerTo = [&](const QByteArray& request) {
            QSslSocket socket;
            if (!connectRaw(socket, server))
                return QByteArray("no connection");
            socket.write(request);
            socket.waitForReadyRead();
            return socket.readLine().trimmed();
        };
        // A request line of six million bytes is cut off without any answer, so it need not be
        // read to its end.
        QCOMPARE(answerTo("GET /" + QByteArray(6'000'000, 'x') + " HTTP/1.1\r\n\r\n"), "");
        // These never send their body, so a server that set out to unpack it would answer 400.
        const QByteArray packed =
            " HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 9\r\n\r\n";
        QCOMPARE(answerTo("PUT /" + packed), "HTTP/1.1 404 Not Found");
        QCOMPARE(answerTo("POST /" + QByteArray(300, 'x') + packed), "HTTP/1.1 404 Not Found");

        // The limit is on one request, and not on all that a connection carries.
        Connection connection(server);
        // Six bodies of 900,000 bytes make 5.4 million on one connection, well over the 2,000,000
        // refused as a single body in an earlier test.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(connection.post(path::notice, QByteArray(900'000, 'x')), "var1=No%20message");
    }

    void aBodyOfNoClearLengthIsRefusedAndItsConnectionClosed()
    {
        const LiveServer server(m_demo.path());
        const auto answerTo = [&](const QByteArray& lengths) {
            QSslSocket socket;
            if (!connectRaw(socket, server))
                return QByteArrayList{"no connection"};
            // What follows the first length's body would be a request of its own.
            const QByteArray next = "GET /ORV2/none HTTP/1.1\r\n\r\n";
            // "versionnumber=3.28" has 18 bytes, so a length of 18 ends the body just where the
            // next request begins.
            socket.write(QByteArray("POST ") + path::notice + " HTTP/1.1\r\n" + lengths
                         + "\r\nversionnumber=3.28" + next);
            QByteArray answer;
            // Reads until the server closes the connection or is silent for two seconds, so that a
            // second answer is not missed.
            while (socket.waitForReadyRead(2000))
                answer += socket.readAll();
            const qsizetype headersEnd = answer.indexOf("\r\n\r\n");
            // Gives the first status line, the number of answers, and whether the headers of the
            // first one announce the close.
            return QByteArrayList{
                answer.left(answer.indexOf("\r\n")), QByteArray::number(answer.count("HTTP/1.1 ")),
                answer.left(headersEnd).toLower().contains("connection: close") ? "closed"
                                                                                : "kept"};
        };
        QCOMPARE(answerTo("Content-Length: 18\r\n"),
                 (QByteArrayList{"HTTP/1.1 200 OK", "2", "kept"}));
        // Two lengths that agree still give one clear end, so this is taken like a single one.
        QCOMPARE(answerTo("Content-Length: 18\r\nContent-Length: 18\r\n"),
                 (QByteArrayList{"HTTP/1.1 200 OK", "2", "kept"}));
        // Each of these leaves it open where the body ends: lengths that differ, are no plain
        // number or are missing, or a transfer encoding that overrides them. The single answer
        // shows that the bytes after it were not taken for a request.
        for (const QByteArray& lengths :
             {QByteArray("Content-Length: 18\r\nContent-Length: 47\r\n"),
              QByteArray("Content-Length: 18, 47\r\n"), QByteArray("Content-Length: nineteen\r\n"),
              QByteArray("Content-Length: -19\r\n"), QByteArray("Content-Length:\r\n"),
              QByteArray("Transfer-Encoding: chunked\r\nContent-Length: 18\r\n"),
              QByteArray("Transfer-Encoding: gzip\r\n")}) {
            QCOMPARE(answerTo(lengths),
                     (QByteArrayList{"HTTP/1.1 400 Bad Request", "1", "closed"}));
        }
    }

    void aGuesserIsSlowedAtItsAddressAloneAndTracedWithoutSecrets()
    {
        LiveServer server(m_demo.path());
        const QString school = m_logins["school"].text();
        const LooseValue teacher = m_logins["staff"].elements().at(0);
        const QString userid = teacher["userid"].text();
        // Signs in from the given loopback address and times the whole exchange, the connection
        // included.
        const auto attempt = [&](const char* from, const QString& name, const QString& password) {
            QElapsedTimer timer;
            timer.start();
            const LooseValue reply = Connection(server, from).signIn(school, name, password);
            return std::pair(reply, timer.elapsed());
        };
        // Takes its own copy to sort. Of five times it gives the third, so one slow moment of the
        // machine does not decide the test.
        const auto median = [](std::vector<qint64> times) {
            std::ranges::sort(times);
            return times[times.size() / 2];
        };

        std::vector<qint64> wrongPassword;
        std::vector<qint64> unknownId;
        // Wrong passwords and unknown ids come from different addresses, so the failures of one do
        // not add to the delay of the other.
        for (int i = 0; i < 5; ++i) {
            wrongPassword.push_back(
                attempt("127.0.0.2", userid, "GUESS" + QString::number(i)).second);
            unknownId.push_back(
                attempt("127.0.0.4", "NOBODY" + QString::number(i), "GUESS").second);
        }
        // Even the right password is turned away at the guesser's address, while the owner gets in
        // from another one with the same password.
        const auto [locked, lockedTime] = attempt("127.0.0.2", userid, teacher["password"].text());
        QVERIFY(locked["status"].text().startsWith("Too many"));
        const LooseValue owner = attempt("127.0.0.3", userid, teacher["password"].text()).first;
        QCOMPARE(owner["status"].text(), "success");
        qInfo(
            "A wrong staff password took %lld ms, an unknown user id %lld ms, a locked account %lld ms",
            median(wrongPassword), median(unknownId), lockedTime);
        // An unknown id and a locked account must take as long as a checked password; a quick
        // answer would tell a guesser which ids exist.
        QVERIFY(median(unknownId) >= 500 && lockedTime >= 500);
        QVERIFY(std::abs(median(wrongPassword) - median(unknownId)) < 150);

        server.process.terminate();
        QVERIFY(server.process.waitForFinished());
        const QString log = server.process.readAllStandardError();
        // The log names the account and the address for a known user, but for an unknown id only
        // the school and the address.
        QVERIFY2(log.contains(QString("%1/%2 at 127.0.0.2: wrong password").arg(school, userid))
                     && log.contains(QString("%1/%2 at 127.0.0.2: too many").arg(school, userid))
                     && log.contains("unknown user id of " + school + " at 127.0.0.4"),
                 qPrintable(log));
        // The unknown id counts among the secrets here, so what was typed in its place must not be
        // in the log.
        for (const QString& secret :
             {QString("GUESS"), QString("NOBODY"), teacher["password"].text(),
              owner["idvalue"].text(), owner["token"].text()})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    void aLeaverIsShutOutAndEverySecretCanBeReplaced()
    {
        const QTemporaryDir folder;
        const auto command = [&](const QStringList& arguments) {
            return run(arguments + QStringList{"--data", folder.path(), "--school", "VALE"});
        };
        const auto shownPassword = [&](const QStringList& arguments) {
            // The command's output ends with the new password, so the last word is taken. A
            // command that printed nothing would give an empty one.
            return command(arguments).output.section(u' ', -1).trimmed();
        };
        const QString authentication = shownPassword({"add-school", "--name", "Vale School"});
        const QString head = shownPassword({"add-staff", "--userid", "HEAD"});
        const QString leaver = shownPassword({"add-staff", "--userid", "LEAVER"});

        LiveServer server(folder.path());
        const auto signIn = [&](const char* userid, const QString& password) {
            // Sign-ins come from this address and admin jobs from another, so the wait that the
            // wrong passwords bring on falls on the sign-ins alone.
            return Connection(server, "127.0.0.2").signIn("VALE", userid, password);
        };
        const auto stillIn = [&](const LooseValue& user) {
            return Connection(server).post(path::gapTemplateList, encodeForm(as(user, {})))
                   != "var1=false";
        };
        const auto adminJob = [&](const LooseValue& user, const QString& password,
                                  const QString& schoolPassword) {
            // Passwords are sent scrambled with the running server's key, so this can only be
            // called while it runs.
            const PasswordScrambler scrambler =
                PasswordScrambler::withKey(server.scramblerKey).value();
            const FormFields fields{{"staffpass", scrambler.scramble(password)},
                                    {"authenticpass", scrambler.scramble(schoolPassword)},
                                    {"adminfunction", "2"}};
            return Connection(server, "127.0.0.3")
                .post(path::adminJob, encodeForm(as(user, fields)));
        };

        const LooseValue gone = signIn("LEAVER", leaver);
        QVERIFY(stillIn(gone));
        // The commands work on the folder while the server is serving it, and take effect at once:
        // the leaver's open sign-in ends without a restart. The id is found whatever its case.
        QCOMPARE(command({"remove-staff", "--userid", "leaver"}).code, 0);
        QVERIFY(!stillIn(gone));
        QVERIFY(signIn("LEAVER", leaver)["status"].text() != "success");
        QVERIFY(command({"remove-staff", "--userid", "LEAVER"}).error.contains("no one"));

        const LooseValue before = signIn("HEAD", head);
        // The head has forgotten the password on another device, whose address must wait.
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            signIn("HEAD", "FORGOTTEN");
        QVERIFY(signIn("HEAD", head)["status"].text().startsWith("Too many"));
        // The reset ends the old sign-in and the old password, and also lifts the wait: the new
        // password works at once from the address that was held back.
        const QString fresh = shownPassword({"reset-staff-password", "--userid", "HEAD"});
        QVERIFY(fresh.size() >= 12 && fresh != head);
        QVERIFY(!stillIn(before));
        QVERIFY(signIn("HEAD", head)["status"].text() != "success");
        const LooseValue after = signIn("HEAD", fresh);
        QVERIFY(stillIn(after));

        QCOMPARE(adminJob(after, fresh, authentication), "var1=true");
        const QString renewed = shownPassword({"reset-school-password"});
        QVERIFY(renewed.size() >= 12 && renewed != authentication);
        // The replaced school password stops working and the new one starts to, again with no
        // restart.
        QVERIFY(adminJob(after, fresh, authentication).contains("not%20correct"));
        QCOMPARE(adminJob(after, fresh, renewed), "var1=true");
        // Without the two passwords the job is refused, which the log records in a line of its own
        // kind, checked below.
        QVERIFY(Connection(server, "127.0.0.3")
                    .post(path::adminJob, encodeForm(as(after, {{"adminfunction", "9"}})))
                    .contains("could%20not"));

        server.process.terminate();
        QVERIFY(server.process.waitForFinished());
        const QString log = server.process.readAllStandardError();
        QVERIFY2(
            log.contains("Admin job 2 for VALE/HEAD at 127.0.0.3: done")
                && log.contains("Admin job 2 for VALE/HEAD at 127.0.0.3: refused")
                && log.contains(QString(path::adminJob) + " refused for VALE/HEAD at 127.0.0.3"),
            qPrintable(log));
        for (const QString& secret : {authentication, renewed, head, fresh, leaver,
                                      after["idvalue"].text(), after["token"].text()})
            QVERIFY(!log.contains(secret));

        QVERIFY(failsWith({"reset-staff-password", "--data", folder.path(), "--school", "HILL",
                           "--userid", "HEAD"},
                          "no school"));
    }

    void aMalformedOrHastyRequestChangesNoMoreThanItShould()
    {
        const LiveServer server(m_demo.path());
        // A student beyond the eight whose documents the test with the kill fills.
        constexpr std::size_t index = 20;
        const QString password = m_logins["students"].elements().at(index)["password"].text();
        const LooseValue before = signIn(server, "students", index);
        const auto post = [&](const LooseValue& user, const char* path, const FormFields& fields) {
            return FormReply(
                Connection(server, "127.0.0.2").post(path, encodeForm(as(user, fields))));
        };
        // Finds the student's own row, the one marked as the match, and gives its total. -1 stands
        // for no such row, as 0 is a real total.
        const auto totalPoints = [&](const LooseValue& student) {
            const FormFields fields{{"userid", student["idvalue"].text()},
                                    {"schoolname", student["sessionid"].text()}};
            const FormReply board(
                Connection(server).post(path::studentScoreboard, encodeForm(fields)));
            for (const LooseValue& row : LooseValue::parse(board.var1ToEnd()).elements()) {
                if (row["match"].text() == "1")
                    return static_cast<int>(row["totalscore"].number());
            }
            return -1;
        };

        const LooseValue teacher = signIn(server, "staff");
        // The entry is valid JSON but lacks what an option needs, so it must not be answered as
        // saved. The student's unchanged options below show that nothing was replaced.
        QVERIFY(
            !post(teacher, path::saveTextOptions, {{"jsonfeed", R"([{"t":[1],"a":"Sort it"}])"}})
                 .var1ToEnd()
                 .contains("true"));

        // A script's saves are all kept, but earn no more than answering would.
        const int pointsBefore = totalPoints(before);
        Connection device(server);
        QString seed = before["token"].text();
        QElapsedTimer timer;
        timer.start();
        // Forty saves claim seven points each, 280 in all, as fast as the server answers. Each
        // token is made from the seed that the save before it returned.
        for (int i = 0; i < 40; ++i) {
            const FormFields save{
                {"questiontosave", "1"},
                {"jsonfeed",
                 QString(R"([{"topic":"T","data":[{"title":"hasty %1.","score":7}]}])").arg(i)},
                {"activitynum", "999"},
                {"scoring", "7"},
                {"token123", RollingToken(before["idvalue"].text(), seed).text()}};
            seed =
                FormReply(device.post(path::saveActivity, encodeForm(as(before, save)))).success();
            QVERIFY(isAcceptance(seed));
        }
        const qint64 seconds = timer.elapsed() / 1000;
        const int earned = totalPoints(before) - pointsBefore;
        // Points come from a store of about twenty that refills by one a second. If the saves took
        // 3 seconds, 20 to 24 are right; the one to spare covers the part of a second that the
        // division drops.
        QVERIFY2(earned >= 20 && earned <= 21 + seconds, qPrintable(QString::number(earned)));

        // The new password is the present one, so the change is carried out and the login from the
        // demo's list still works.
        QCOMPARE(
            post(before, path::saveProfile,
                 {{"emailaddress", "a-jones@st-marys.sch.uk"},
                  {"newpassword",
                   PasswordScrambler::withKey(server.scramblerKey).value().scramble(password)}})
                .success(),
            "true");
        const LooseValue after = signIn(server, "students", index);
        QCOMPARE(after["sortit"].text(), before["sortit"].text());
        QCOMPARE(after["email"].text(), "a-jones@st-marys.sch.uk");
        // The first and the last of the hasty saves are both there, although most earned nothing.
        QVERIFY(after["datajson1"].text().contains("hasty 0.")
                && after["datajson1"].text().contains("hasty 39."));
    }

    void aSchoolIsSetUpFromTheCommandLine()
    {
        const QTemporaryDir folder;
        const QTemporaryDir copy;
        // Only adds the folder to the arguments; the caller decides between run and failsWith.
        const auto command = [&](const QStringList& arguments) {
            return arguments + QStringList{"--data", folder.path()};
        };
        QCOMPARE(run(command({"add-school", "--school", "VALE", "--name", "Vale School"})).code, 0);
        const QString password = run(command({"add-staff", "--school", "VALE", "--userid", "HEAD"}))
                                     .output.section(u' ', -1)
                                     .trimmed();
        QCOMPARE(
            run(command({"import-template", "--school", "VALE", "--file", ORV_SAMPLE_TEMPLATE}))
                .code,
            0);
        QCOMPARE(run(command({"set-notice", "--text", "Mocks + trips"})).code, 0);
        {
            const LiveServer server(folder.path());
            Connection connection(server);
            // The plus sign must come back as %2B, because a reader of forms takes a bare '+' for
            // a space.
            QCOMPARE(connection.post(path::notice, "versionnumber=3.28"),
                     "var1=Mocks%20%2B%20trips");
            const LooseValue head = connection.signIn("VALE", "HEAD", password);
            QVERIFY(connection.post(path::gapTemplateList, encodeForm(as(head, {})))
                        .contains("Paper%201%20mock"));
            // The backup is made while the server has the database open.
            QCOMPARE(run(command({"backup", "--to", copy.filePath("backup")})).code, 0);
        }
        // The copy serves as it is, as the same server to every device: a new certificate would
        // be one that no device trusts.
        const QByteArray certificate = contentOf(folder.filePath("certificate.pem"));
        {
            // Signing in with the same password shows that the copy holds the users and whatever
            // is needed to check them.
            const LiveServer server(copy.filePath("backup"));
            QCOMPARE(Connection(server).signIn("VALE", "HEAD", password)["status"].text(),
                     "success");
        }
        QVERIFY(!certificate.isEmpty());
        QCOMPARE(contentOf(copy.filePath("backup/certificate.pem")), certificate);
        // A second backup to the same place is refused, so an earlier one is never overwritten.
        QVERIFY(failsWith(command({"backup", "--to", copy.filePath("backup")}), "there already"));
        QVERIFY(failsWith({"backup", "--data", copy.filePath("none"), "--to", "x"}, "no database"));
        // A place where the copy cannot be made is named with the reason and the user, and keeps
        // nothing.
        QVERIFY(
            failsWith(command({"backup", "--to", copy.filePath("none/backup")}),
                      "Cannot write the backup " + copy.filePath("none/backup")
                          + ": No such file or directory. Give a folder in one that the user "));
        QVERIFY(!QFile::exists(copy.filePath("none")));
        // A mistyped folder is made anew by no command but those that make a school.
        const QString typo = copy.filePath("typo");
        for (const QStringList& job :
             {QStringList{"add-staff", "--school", "VALE", "--userid", "HEAD"},
              {"remove-staff", "--school", "VALE", "--userid", "HEAD"},
              {"reset-staff-password", "--school", "VALE", "--userid", "HEAD"},
              {"reset-school-password", "--school", "VALE"},
              {"import-template", "--file", ORV_SAMPLE_TEMPLATE},
              {"set-notice", "--text", "Mocks"},
              {"serve", "--port", "0"}})
            QVERIFY2(failsWith(job + QStringList{"--data", typo}, "no database"),
                     qPrintable(job.first()));
        // None of the refused commands may have left the mistyped folder behind.
        QVERIFY(!QFile::exists(typo));
        const QStringList help = run({"--help"}).output.split(u'\n');
        const QStringList makers = help.filter("made on first use");
        QCOMPARE(makers.size(), 2);
        // In the help a command's name stands two lines above this one. The two lines may read the
        // same, so the first is looked for from the front and the last from the back.
        QCOMPARE(help.at(help.indexOf(makers.first()) - 2), "demo");
        QCOMPARE(help.at(help.lastIndexOf(makers.last()) - 2), "add-school");
        // value(0) gives an empty string if no line matches, so the check fails and does not reach
        // past the end of the list.
        QVERIFY(help.filter("--membership").value(0).contains("6 or 7 1-13"));
        const auto withMembership = [&](const char* school, const char* membership) {
            return command({"add-school", "--school", school, "--name", "Upper School",
                            "--membership", membership});
        };
        // Seven is the highest membership and is taken; eight is the first that is not.
        QCOMPARE(run(withMembership("UPPER", "7")).code, 0);
        QVERIFY(failsWith(withMembership("UPPER8", "8"), "from 1 to 7"));

        QVERIFY(failsWith({"dance"}, "Unknown command"));
        QVERIFY(failsWith({"demo"}, "needs --data"));
        QVERIFY(failsWith(command({"serve", "--port", "many"}), "--port must"));
        // Every other device would take "localhost" for itself.
        for (const char* everywhere : {"0.0.0.0", "::"})
            QVERIFY(failsWith(command({"serve", "--address", everywhere}), "give --host"));
        QVERIFY(
            failsWith(command({"serve", "--certificate", "none", "--private-key", "none"}), "PEM"));
        QVERIFY(failsWith(command({"serve", "--certificate", "none"}), "go together"));
        QVERIFY(
            failsWith(command({"add-staff", "--school", "VALE", "--userid", "HEAD"}), "is taken"));
        // This has to come last, as the folder cannot be served afterwards. The middle is
        // overwritten, so the file still begins like a sound database and only a look at its
        // contents can find the damage.
        QFile database(folder.filePath("brindleorv.db"));
        QVERIFY(database.open(QIODevice::ReadWrite) && database.seek(database.size() / 2));
        database.write(QByteArray(20'000, 'x'));
        database.close();
        QVERIFY(failsWith(command({"serve", "--port", "0"}), "damaged"));
    }

    void theServiceIsOneThatSystemdTakes()
    {
        // Installed under the prefix given, as the rest of the server is, and nowhere else.
        const QTemporaryDir prefix;
        QProcess install;
        install.start(ORV_CMAKE, {"--install", ORV_SERVER_BUILD, "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished() && install.exitCode() == 0);
        const QString installed = install.readAllStandardOutput();
        for (const char* file :
             {"bin/brindleorv-server", "lib/systemd/system/brindleorv-server.service",
              "lib/sysusers.d/brindleorv.conf", "lib/tmpfiles.d/brindleorv.conf"})
            QVERIFY2(QFile::exists(prefix.filePath(file)), file);
        // Every file reported as installed must lie under the prefix, so the two counts are equal.
        QCOMPARE(installed.count("Installing: "), installed.count("Installing: " + prefix.path()));

        const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed.");
        QProcess verify;
        verify.start(analyze, {"verify", ORV_SERVICE_UNIT});
        QVERIFY(verify.waitForFinished());
        // It names an unknown key only as a warning.
        const QString told = verify.readAllStandardOutput() + verify.readAllStandardError();
        // Silence is required as well as success, since a mistyped key would not change the exit
        // code.
        QVERIFY2(verify.exitCode() == 0 && told.isEmpty(), qPrintable(told));
        // Sandboxed: by systemd's own measure, the server could reach little beyond its network.
        QProcess security;
        // The option counts in tenths, so 20 here is the 2.0 with which the reported level is
        // compared below.
        security.start(analyze, {"security", "--offline=yes", "--threshold=20", ORV_SERVICE_UNIT});
        QVERIFY(security.waitForFinished());
        const QString scored = security.readAllStandardOutput() + security.readAllStandardError();
        const QRegularExpressionMatch exposure =
            QRegularExpression(R"(Overall exposure level for [^:]+: (\d+\.\d))").match(scored);
        QVERIFY2(security.exitCode() == 0 && exposure.hasMatch(), qPrintable(scored));
        QVERIFY2(exposure.captured(1).toDouble() <= 2.0, qPrintable(exposure.captured(0)));

        // Its user, and a folder for that user alone, made in a folder that stands for the root.
        if (geteuid() != 0)
            QSKIP("Only root can give the folder to the service's user.");
        const QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("etc") && QDir(root.path()).mkpath("var/lib"));
        // The user is made first, because the folders are then given to that user by name. In each
        // list the program comes first and its file last.
        for (const QStringList& making :
             {QStringList{"systemd-sysusers", "brindleorv.sysusers"},
              QStringList{"systemd-tmpfiles", "--create", "brindleorv.tmpfiles"}}) {
            QProcess make;
            // What stands between the program and the file is passed on as options: nothing for
            // the first list, and "--create" for the second.
            make.start(making.first(),
                       QStringList{"--root=" + root.path()} + making.mid(1, making.size() - 2)
                           + QStringList{QString(ORV_SERVICE_FILES) + '/' + making.last()});
            QVERIFY2(make.waitForFinished() && make.exitCode() == 0,
                     qPrintable(make.readAllStandardError()));
        }
        QFile users(root.filePath("etc/passwd"));
        QVERIFY(users.open(QIODevice::ReadOnly));
        const QByteArray user = users.readAll();
        // Its data, and a place for its backups.
        for (const char* path : {"var/lib/brindleorv", "var/backups/brindleorv"}) {
            const QFileInfo folder(root.filePath(path));
            // The new passwd file begins with the service's user. If a folder belongs to user 998,
            // the file must begin with "brindleorv:x:998:".
            QVERIFY2(user.startsWith(QString("brindleorv:x:%1:").arg(folder.ownerId()).toUtf8()),
                     path);
            QVERIFY2(folder.isDir() && folder.permissions().testFlag(QFile::WriteOwner), path);
            // Group and others may neither list the folder nor pass through it, whatever the modes
            // of the files inside.
            QVERIFY2(!(folder.permissions()
                       & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)),
                     path);
        }
    }
};

// The processes and sockets need an application object, but nothing here needs a display.
QTEST_GUILESS_MAIN(ServerProgramTest)
#include "serverprogram_test.moc"
