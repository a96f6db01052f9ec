#include "tests/support/testapp.h"

#include "app/appshell.h"
#include "common/paths.h"
#include "platform/clock.h"
#include "platform/httpsposter.h"
#include "platform/servertrust.h"
#include "platform/stage.h"

#include <QNetworkReply>
#include <QQuickWindow>
#include <QRandomGenerator>

namespace orv::test {
namespace {

constexpr int patience = 120'000;

Settings settingsFor(const DemoServer* server)
{
    if (server)
        return std::get<Settings>(readSettings(server->appIni()));
    return {.server = QUrl("https://school.example"),
            .scrambler = *PasswordScrambler::withKey(QString("3141592").repeated(8)),
            .socialUrl = QUrl("https://social.example/brindleorv"),
            .registerUrl = QUrl("https://register.example")};
}

/// The real poster, which also knows whether a reply is still to come.
class CountingPoster : public HttpsPoster
{
public:
    using HttpsPoster::HttpsPoster;

    void post(const FormRequest& request, Completion completion) override
    {
        ++outstanding;
        HttpsPoster::post(request, [this, completion](const PostOutcome& outcome) {
            --outstanding;
            completion(outcome);
        });
    }

    int outstanding = 0;
};

QString wholeTable(ActivityKind kind)
{
    std::vector<LooseValue> titles;
    for (const BankRecord& record : bankTable(kind))
        titles.push_back(LooseValue::object({{"title", record.activitynum}}));
    return LooseValue::array(titles).toJson();
}

} // namespace

struct TestApp::Parts
{
    Parts(TestApp& test, const Options& options)
        : settings(settingsFor(options.server))
        , trust(settings.server, settings.caCertificate)
        , https(trust)
        , clock(options.date)
        , random(options.randomSeed)
        , stage(clock, AppShell::scene())
        , database((options.storage.isEmpty() ? storage.path() : options.storage) + u'/'
                   + RememberedLoginStore::fileName)
        , app({clock, random, stage,
               options.server ? static_cast<FormPoster&>(https) : test.network, database,
               test.webView, test.filePicker,
               [&test](const QUrl& address) { test.browsed.append(address); }},
              settings)
    {}

    QTemporaryDir storage;
    Settings settings;
    ServerTrust trust;
    CountingPoster https;
    Clock clock;
    QRandomGenerator random;
    Stage stage;
    LocalDatabase database;
    AppShell app;
};

TestApp::TestApp()
    : TestApp(Options{})
{}

TestApp::TestApp(const Options& options)
{
    QTest::failOnWarning(QRegularExpression(".*"));
    m_parts = std::make_unique<Parts>(*this, options);
    m_parts->stage.window().requestActivate();
    if (!QTest::qWaitForWindowActive(&m_parts->stage.window(), patience))
        qFatal("The window did not open");

    if (options.skipStartUp) {
        if (!options.server)
            network.take(path::notice).reply("var1", "No message");
        m_parts->clock.advance(1500ms);
        TestApp::wait(0ms);
    }
}

TestApp::~TestApp() = default;

Stage& TestApp::stage()
{
    return m_parts->stage;
}

void TestApp::wait(Duration time)
{
    const auto finishWork = [this] {
        while (!m_parts->database.isIdle() || m_parts->https.outstanding > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    finishWork();
    m_parts->clock.advance(time);
    finishWork();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApp::submitSignIn(const Login& login)
{
    fill("loginscreen/schoolname", login.school);
    fill("loginscreen/username", login.userid);
    fill("loginscreen/passwordid", login.password);
    tap("loginscreen/loginbutton", 0ms);
}

void TestApp::signIn(const Login& login)
{
    submitSignIn(login);
    wait();
}

void TestApp::signInAsStudent(const Members& members)
{
    submitSignIn();
    network.take(path::signIn).reply("var1", signInReply(members));
    wait();
}

void TestApp::signInAsStaff(Members members)
{
    members.insert({{"staffmember", 1}, {"year", "STAFF"}, {"classname", "STAFF"}});
    submitSignIn({"HILL01", "MSPATEL", "Secret1"});
    network.take(path::signIn).reply("var1", signInReply(members));
    wait();
}

void TestApp::logOut()
{
    tap("logout");
    tap("logoutoptions/yesbutton", 1s);
}

QString TestApp::signInReply(const Members& members)
{
    Members all = members;
    all.insert({{"status", "success"},
                {"version", "3.28"},
                {"lastaccess", "1760000000"},
                {"score", "120"},
                {"homework", "2000"},
                {"homeworkall", "2000"},
                {"schoolname", "Hill School"},
                {"year", "10"},
                {"email", "2000"},
                {"classname", "10A"},
                {"mt", 3},
                {"sessionid", schoolid},
                {"idvalue", userid},
                {"token", seed},
                {"staffmember", 0}});
    for (const ActivityKind kind : activityKinds) {
        all.emplace("datajson" + QString::number(number(kind)), "2000");
        all.emplace(traits(kind).listKey, wholeTable(kind));
    }
    std::erase_if(all, [](const auto& member) { return member.second.isMissing(); });
    return LooseValue::object({all.begin(), all.end()}).toJson();
}

QString TestApp::scrambled(const QString& password)
{
    return settingsFor(nullptr).scrambler.scramble(password);
}

QByteArray TestApp::fetchPage(const QByteArray& accept)
{
    QNetworkRequest request(webView.address.value_or(QUrl()));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setCaCertificates(QSslCertificate::fromData(m_parts->settings.caCertificate));
    request.setSslConfiguration(tls);
    request.setRawHeader("Accept", accept);

    QNetworkAccessManager browser;
    QNetworkReply* reply = browser.get(request);
    const bool loaded = QTest::qWaitFor([reply] { return reply->isFinished(); }, patience)
                        && reply->error() == QNetworkReply::NoError;
    return loaded ? reply->readAll() : QByteArray();
}

} // namespace orv::test
