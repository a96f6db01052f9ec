#include "tests/server/everypath.h"

#include "server/access/passwords.h"
#include "server/forms/forms.h"
#include "server/pace.h"
#include "server/render/pdf.h"
#include "server/routing/router.h"
#include "server/routing/routes.h"

#include <QRegularExpression>
#include <QTest>

using namespace orv;
using namespace orv::server;

namespace {

/// The reply, or nothing if it is this path's refusal.
std::optional<QByteArray> attempt(TestServer& server, const Case& request, const User& user)
{
    const bool isPage = request.refusal.isEmpty();
    const HttpResponse response =
        server.send(isPage ? HttpRequest::Method::Get : HttpRequest::Method::Post, request.path,
                    TestServer::from(user, request.path, request.fields));
    if (isPage ? response.status != HttpStatus::Ok : response.body.startsWith(request.refusal))
        return std::nullopt;
    return response.body;
}

QString status(const LooseValue& reply)
{
    return reply["status"].text();
}

} // namespace

class ServerAccessTest : public QObject
{
    Q_OBJECT

    PdfFonts m_fonts;

private slots:
    void theTableNamesEveryGuardedPath()
    {
        const TestServer server;
        const QList<Case> cases = everyPath(server, {});
        QByteArrayList open;
        const auto note = [&](const auto& routes) {
            for (const auto& route : routes) {
                if (std::ranges::count(cases, QByteArray(route.path), &Case::path) == 0)
                    open << route.path;
            }
        };
        note(formRoutes());
        note(reportRoutes());
        note(pageRoutes());
        QCOMPARE(open,
                 (QByteArrayList{path::notice, path::signIn, path::centralAccountSignIn,
                                 path::noAccountSignIn, path::forgottenPassword, page::privacy}));
    }

    void everyPathChecksTokenRoleAndSchool_data()
    {
        QTest::addColumn<bool>("asStaff");
        QTest::newRow("students") << false;
        QTest::newRow("staff") << true;
    }

    void everyPathChecksTokenRoleAndSchool()
    {
        QFETCH(bool, asStaff);
        TestServer server;
        const User own = asStaff ? server.teacher : server.ann;
        const User foreigner = asStaff ? server.otherTeacher : server.otherStudent;
        const QList<User> impostors{{.school = own.school, .token = QString::number(own.id)},
                                    {.school = own.school},
                                    {.school = own.school, .token = foreigner.token},
                                    {.school = foreigner.school, .token = own.token}};
        for (const Case& request : everyPath(server, own)) {
            const bool allowed = (request.role & (asStaff ? Staff : Student)) != 0;
            const QByteArray before = server.dump();
            for (const User& impostor : impostors)
                QVERIFY2(!attempt(server, request, impostor), request.path);
            const std::optional<QByteArray> theirs =
                request.namesARow ? attempt(server, request, foreigner) : std::nullopt;
            QVERIFY2(!theirs, request.path);
            QVERIFY2(server.dump() == before, request.path);

            QVERIFY2(!attempt(server, request, foreigner).value_or("").contains("ANN"),
                     request.path);
            QVERIFY2(attempt(server, request, own).has_value() == allowed, request.path);
        }
    }

    void aRequestWithoutItsFieldsChangesNothing()
    {
        TestServer server;
        const QByteArray before = server.dump();
        for (Case request : everyPath(server, server.teacher)) {
            if (!std::exchange(request.fields, {}).isEmpty())
                QVERIFY2(!attempt(server, request,
                                  request.role == Student ? server.ann : server.teacher),
                         request.path);
        }
        QVERIFY(server.dump() == before);
    }

    void signInGivesAFreshTokenAndStoresNoSecret()
    {
        TestServer server;
        const LooseValue first = server.signIn("ANN", "sECRET1");
        QCOMPARE(status(first), "success");
        QCOMPARE(first["lastaccess"].text(), "0");
        QCOMPARE(first["year"].text() + first["classname"].text(), "1010A");
        QCOMPARE(first["datajson4"].text(), "2000");
        const LooseValue second = server.signIn("ANN");
        QVERIFY(second["lastaccess"].text() != "0");
        QVERIFY(second["idvalue"].text() != first["idvalue"].text());
        QVERIFY(!server.dump().contains(first["idvalue"].text().toLatin1()));
        QVERIFY(!server.dump().contains(testPassword));

        QCOMPARE(server.signIn("TEACHER")["staffmember"].number(), 1);
        for (const LooseValue& refusal :
             {server.signIn("TEACHER", "SECRET1"), server.signIn("ZED")}) {
            QCOMPARE(status(refusal), "Login details not recognised.");
            QVERIFY(refusal["QMXlink"].number() != -1);
        }
    }

    void aSignInEndsAfterAWeekUnused()
    {
        TestServer server;
        server.now = server.now.addDays(6);
        QVERIFY(server.ask(server.ann, path::studentScoreboard).isArray());
        server.now = server.now.addDays(6);
        QVERIFY(server.ask(server.ann, path::studentScoreboard).isArray());
        QCOMPARE(server.post(server.ben, path::studentScoreboard), "false");
    }

    void wrongPasswordsSlowThatAccountAtThatAddressOnly()
    {
        TestServer server;
        server.peer = "127.0.0.2";
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            server.signIn("ANN", "WRONG");
        QVERIFY(status(server.signIn("ANN")).startsWith("Too many"));
        QCOMPARE(status(server.signIn("BEN")), "success");

        // The owner, elsewhere, is let in at once, and that does not let the guesser go on.
        server.peer = "127.0.0.3";
        QCOMPARE(status(server.signIn("ANN")), "success");
        server.peer = "127.0.0.2";
        QVERIFY(status(server.signIn("ANN")).startsWith("Too many"));

        // Each wait is twice the last.
        server.now = server.now.addSecs(16);
        QCOMPARE(status(server.signIn("ANN", "WRONG")), "Login details not recognised.");
        server.now = server.now.addSecs(29);
        QVERIFY(status(server.signIn("ANN")).startsWith("Too many"));
        server.now = server.now.addSecs(2);
        QCOMPARE(status(server.signIn("ANN")), "success");
    }

    void wrongPasswordsAtManyAccountsSlowThatAddress()
    {
        TestServer server;
        server.services.refusedSignInTime = {};
        server.peer = "127.0.0.2";
        const auto refusal = [&](const QString& name, const QString& password = "WRONG") {
            return status(server.signIn(name, password));
        };
        for (int i = 1; i < Throttle::wrongPasswordPace.burst; ++i)
            QCOMPARE(refusal("NOBODY" + QString::number(i)), "Login details not recognised.");
        // A right password takes nothing from the allowance.
        QCOMPARE(refusal("ANN", testPassword), "success");
        QCOMPARE(refusal("BEN"), "Login details not recognised.");
        QVERIFY(refusal("CAT").startsWith("Too many wrong"));
        QVERIFY(refusal("CAT", testPassword).startsWith("Too many wrong"));

        server.peer = "127.0.0.3";
        QCOMPARE(refusal("CAT", testPassword), "success");
        server.peer = "127.0.0.2";
        server.now = server.now.addMSecs(Throttle::wrongPasswordPace.interval.count());
        QCOMPARE(refusal("CAT", testPassword), "success");
    }

    void anAddressThatSignsInFarMoreThanADeviceWaits()
    {
        TestServer server;
        server.services.refusedSignInTime = {};
        server.peer = "127.0.0.2";
        const auto signIn = [&] { return status(server.signIn("ANN")); };
        const auto renew = [&] {
            return status(
                LooseValue::parse(server.post(path::noAccountSignIn, {{"schoolid", "HILL"}})));
        };
        for (int i = 0; i < signInPace.burst; ++i)
            QCOMPARE(i % 2 ? renew() : signIn(), "success");
        QVERIFY(signIn().startsWith("Too many sign-ins"));
        QVERIFY(renew().startsWith("Too many sign-ins"));

        server.peer = "127.0.0.3";
        QCOMPARE(signIn(), "success");
        server.peer = "127.0.0.2";
        server.now = server.now.addMSecs(signInPace.interval.count());
        QCOMPARE(signIn(), "success");
        QVERIFY(signIn().startsWith("Too many sign-ins"));
    }

    void anAccountKeepsItsNewestSignInsAlone()
    {
        TestServer server;
        std::vector<User> devices;
        devices.reserve(signins::livePerAccount);
        for (int i = 0; i < signins::livePerAccount; ++i)
            devices.push_back(server.again(server.ann));
        // The oldest has ended, as one does when its password is changed elsewhere.
        QCOMPARE(server.post(server.ann, path::studentScoreboard), "false");
        for (User& device : devices)
            QVERIFY(server.save(device, 1, 1) != "false");
        QVERIFY(server.ask(server.ben, path::studentScoreboard).isArray());
    }

    void everyWrongPasswordIsCheckedAsLongAsATeachersPassword()
    {
        TestServer server;
        server.services.refusedSignInTime = {};
        const auto quickest = [&](const QString& name) {
            qint64 least = std::numeric_limits<qint64>::max();
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer timer;
                timer.start();
                server.signIn(name, "WRONG");
                least = std::min(least, timer.elapsed());
            }
            return least;
        };
        server.signIn("NOBODY");
        const qint64 teacher = quickest("TEACHER");
        for (const char* name : {"NOBODY", "ANN"}) {
            QVERIFY2(quickest(name) * 2 >= teacher,
                     qPrintable(QString("%1: %2 ms").arg(name).arg(teacher)));
        }
    }

    void aCrowdOfGuessesKeepsNoAcquaintanceWaiting()
    {
        TestServer server;
        server.services.refusedSignInTime = {};
        server.peer = "127.0.0.9";
        QCOMPARE(status(server.signIn("TEACHER")), "success");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(status(server.signIn("TEACHER", "WRONG")), "Login details not recognised.");
        const qint64 one = timer.elapsed();

        // Three at once from each of twelve addresses, more than can be checked in time.
        constexpr int addresses = 12;
        constexpr int each = 3;
        std::vector<std::future<std::pair<QString, qint64>>> guesses;
        guesses.reserve(addresses * each);
        for (int i = 0; i < addresses * each; ++i) {
            guesses.push_back(std::async(std::launch::async, [&server, i] {
                QElapsedTimer took;
                took.start();
                const FormFields fields{
                    {"schoolname", "HILL"},
                    {"userid", i % 2 ? QString("TEACHER") : QString("NOBODY%1").arg(i)},
                    {"passwordid", server.services.scrambler.scramble("WRONG")}};
                const HttpResponse reply = respond(server.services,
                                                   {HttpRequest::Method::Post,
                                                    path::signIn,
                                                    encodeForm(fields),
                                                    {},
                                                    {},
                                                    "127.0.1." + QByteArray::number(i % addresses)},
                                                   server.now);
                return std::pair(status(LooseValue::parse(FormReply(reply.body).var1ToEnd())),
                                 took.elapsed());
            }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        timer.start();
        QCOMPARE(status(server.signIn("TEACHER")), "success");
        const qint64 acquaintance = timer.elapsed();

        int busy = 0;
        qint64 slowest = 0;
        for (auto& guess : guesses) {
            const auto [refusal, took] = guess.get();
            QVERIFY2(refusal == "Login details not recognised." || refusal == forms::serverBusy,
                     qPrintable(refusal));
            busy += refusal == forms::serverBusy ? 1 : 0;
            slowest = std::max(slowest, took);
        }
        QVERIFY(busy > 0);
        // It has a check kept for it, while strangers wait for up to 750 ms before theirs begins
        // or they are refused. A loaded machine stretches every check, so each is measured
        // against a check beside others.
        const qint64 hash = std::max<qint64>(
            one, std::chrono::duration_cast<std::chrono::milliseconds>(typicalHashTime()).count());
        const QString times = QString("one check %1 ms alone and %2 beside others, the "
                                      "acquaintance %3 ms, slowest guess %4 ms")
                                  .arg(one)
                                  .arg(hash)
                                  .arg(acquaintance)
                                  .arg(slowest);
        QVERIFY2(acquaintance < 500 + 3 * hash, qPrintable(times));
        QVERIFY2(slowest < 750 + 4 * hash, qPrintable(times));
    }

    void aResetPasswordLetsItsOwnerInWhereGuessesHaveBeen()
    {
        TestServer server;
        server.services.refusedSignInTime = {};
        server.peer = "127.0.0.2";
        for (int i = 0; i < Throttle::wrongPasswordPace.burst; ++i)
            server.signIn("NOBODY" + QString::number(i), "WRONG");
        QVERIFY(status(server.signIn("TEACHER")).startsWith("Too many wrong"));

        // As reset-staff-password does, from another process.
        const QString fresh = newPassword(staffPasswordLength);
        server.services.database.write([&](Sql& sql) {
            Account teacher = accounts::withId(sql, server.teacher.id).value();
            teacher.password = storedPassword(server.services.vault, true, fresh);
            updateAndSignOut(sql, teacher);
        });
        QCOMPARE(status(server.signIn("TEACHER", fresh)), "success");
        QVERIFY(status(server.signIn("BEN")).startsWith("Too many wrong"));
    }

    void everyRefusedSignInTakesTheSameTime()
    {
        TestServer server;
        server.services.refusedSignInTime = std::chrono::milliseconds(400);
        const auto took = [&](const char* school, const char* name, const char* password) {
            QElapsedTimer timer;
            timer.start();
            const LooseValue reply = LooseValue::parse(server.post(
                path::signIn, {{"schoolname", school},
                               {"userid", name},
                               {"passwordid", server.services.scrambler.scramble(password)}}));
            const qint64 elapsed = timer.elapsed();
            return status(reply) == "success" ? -1 : elapsed;
        };
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            took("HILL", "BEN", "WRONG");
        const std::vector<qint64> times{
            took("NONE", "TEACHER", "WRONG"),  took("HILL", "NOBODY", "WRONG"),
            took("HILL", "TEACHER", "WRONG"),  took("HILL", "ANN", "WRONG"),
            took("HILL", "BEN", testPassword), took("HILL", "ANN", "Sec{et1")};
        const auto [least, most] = std::ranges::minmax(times);
        QVERIFY2(least >= 400 && most - least < 200,
                 qPrintable(QString("%1 to %2 ms").arg(least).arg(most)));
        QVERIFY(took("HILL", "TEACHER", testPassword) == -1);
    }

    void aPasswordScrambledWithAnotherKeySaysThatTheSettingsDiffer()
    {
        TestServer server;
        // As another key leaves "Secret1": with a character that no password holds.
        const LooseValue reply = server.signIn("ANN", "Sec{et1");
        QVERIFY(status(reply).contains("settings do not match"));
        QCOMPARE(reply["QMXlink"].text(), "1");
        for (int i = 0; i < Throttle::freeAttempts; ++i)
            server.signIn("ANN", "S\x7f"
                                 "cret1");
        QCOMPARE(status(server.signIn("ANN")), "success");
    }

    void theOtherSignInsNeedCredentialsOrTheCookie()
    {
        TestServer server;
        const auto noAccount = [&](const char* school) {
            return LooseValue::parse(server.post(path::noAccountSignIn, {{"schoolid", school}}));
        };
        const auto central = [&](const char* password) {
            return LooseValue::parse(
                server.post(path::centralAccountSignIn,
                            {{"schoolid", QString::number(server.cat.school)},
                             {"username", "CAT"},
                             {"passwordid", server.services.scrambler.scramble(password)}}));
        };
        QVERIFY(status(central("WRONG")) != "success");
        QVERIFY(status(noAccount("HILL")) != "success");
        QCOMPARE(status(central(testPassword)), "success");
        QVERIFY(server.cookie.contains("HttpOnly"));
        QVERIFY(status(noAccount("VALE")) != "success");
        QCOMPARE(noAccount("HILL")["email"].text(), "cat@school.example");
    }

    void aMailedPasswordIsShortLivedAndLeavesTheOldOneUntilUsed()
    {
        TestServer server;
        const auto mailed = [&](const char* address) {
            const QString reply = server.post(path::forgottenPassword,
                                              {{"schoolname", "HILL"}, {"emailaddress", address}});
            const QString mail = server.takeMail().join();
            return std::pair(reply,
                             QRegularExpression("New password: (\\w+)").match(mail).captured(1));
        };
        QCOMPARE(mailed("nobody@school.example"), std::pair(QString("true"), QString()));

        const QString late = mailed("ann@school.example").second;
        server.now = server.now.addSecs(3600);
        QVERIFY(status(server.signIn("ANN", late)) != "success");

        const auto [reply, fresh] = mailed("ANN@school.example");
        QCOMPARE(reply, "true");
        QCOMPARE(status(server.signIn("ANN")), "success");
        QCOMPARE(status(server.signIn("ANN", fresh)), "success");
        QVERIFY(status(server.signIn("ANN")) != "success");
        QCOMPARE(server.post(server.ann, path::studentScoreboard), "false");
    }

    void requestsThatNameNobodyLeaveTheSchoolsMailAlone()
    {
        TestServer server;
        const auto ask = [&](const char* address) {
            return server.post(path::forgottenPassword,
                               {{"schoolname", "HILL"}, {"emailaddress", address}});
        };
        for (int i = 0; i < passwordMailsToASchool.burst; ++i) {
            server.peer = "127.0.1." + QByteArray::number(i / passwordMailsFromAnAddress.burst);
            QCOMPARE(ask("nobody@school.example"), "true");
        }
        server.peer = "127.0.0.2";
        QCOMPARE(ask("ann@school.example"), "true");
        const QByteArrayList mails = server.takeMail();
        QCOMPARE(mails.size(), 1);
        const QString first =
            QRegularExpression("New password: (\\w+)").match(mails.front()).captured(1);

        // Asked again, elsewhere and later, while the first is good: no mail spoils it.
        server.peer = "127.0.0.3";
        server.now = server.now.addSecs(60 * (temporaryPasswordMinutes - 1));
        QCOMPARE(ask("ann@school.example"), "true");
        QVERIFY(server.takeMail().isEmpty());
        QCOMPARE(status(server.signIn("ANN", first)), "success");
    }

    void forgottenPasswordsAskedForAtOnceMakeOneMail()
    {
        TestServer server;
        const auto ask = [&] {
            return server.post(path::forgottenPassword,
                               {{"schoolname", "HILL"}, {"emailaddress", "ann@school.example"}});
        };
        // A mail that failed does not hold the next one back.
        QFile inTheWay(server.folder.filePath("outbox"));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        QVERIFY(ask().contains("could not be sent"));
        inTheWay.remove();

        std::array<std::future<QString>, 16> replies;
        std::ranges::generate(replies, [&] { return std::async(std::launch::async, ask); });
        for (std::future<QString>& reply : replies)
            QCOMPARE(reply.get(), "true");
        QCOMPARE(server.takeMail().size(), 1);
    }
};

QTEST_APPLESS_MAIN(ServerAccessTest)
#include "serveraccess_test.moc"
