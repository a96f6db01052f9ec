#pragma once

#include "common/loosevalue.h"
#include "tests/support/demoserver.h"
#include "tests/support/recordingposter.h"
#include "tests/support/stagedriver.h"
#include "tests/support/standins.h"

#include <QTest>

#include <map>
#include <memory>

namespace orv::test {

/// The whole app in a window, on a clock that only wait() advances. Any warning fails the test.
/// It starts with the sign-in screen in place.
class TestApp : public StageDriver
{
public:
    /// Members of a sign-in reply, in place of the usual ones. A missing value leaves one out.
    using Members = std::map<QString, LooseValue>;

    /// The usual sign-in reply names the user and the school by these, and seeds the token.
    static constexpr char userid[] = "U42";
    static constexpr char schoolid[] = "7";
    static constexpr char seed[] = "seed";

    struct Options
    {
        /// Requests then go to this server, not to `network`, and wait() waits for its replies.
        const DemoServer* server = nullptr;
        /// Where the remembered sign-in lies; by default in a folder of this app's own.
        QString storage;
        QDate date{2026, 10, 15};
        quint32 randomSeed = 1;
        /// Otherwise no time has passed, and the request for the notice is still to be taken.
        bool skipStartUp = true;
    };

    TestApp();
    explicit TestApp(const Options& options);
    ~TestApp() override;

    [[nodiscard]] Stage& stage() override;
    void wait(Duration time = moment) override;

    /// Fills in the sign-in screen and taps its button.
    void submitSignIn(const Login& login = {"HILL01", "AJONES", "Secret1"});
    /// With a real server: signs in, and waits for the main menu.
    void signIn(const Login& login);
    /// Without one: the same, answering the request with signInReply().
    void signInAsStudent(const Members& members = {});
    void signInAsStaff(Members members = {});
    void logOut();

    /// A Year 10 student's, who is no newcomer, has every record switched on and no progress.
    [[nodiscard]] static QString signInReply(const Members& members = {});
    [[nodiscard]] static QString scrambled(const QString& password);

    /// With a real server: the body of the page that the web view has been asked for.
    [[nodiscard]] QByteArray fetchPage(const QByteArray& accept = "*/*");

    RecordingPoster network;
    FakeWebView webView;
    FakeFilePicker filePicker;
    QList<QUrl> browsed;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace orv::test
