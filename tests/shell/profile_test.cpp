#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

void submitProfile(TestApp& app, const QString& oldpassword, const QString& newpassword = {})
{
    app.fill("editingprofile/oldpassword", oldpassword);
    app.fill("editingprofile/newpassword", newpassword);
    app.tap("savebutton", 100ms);
}

} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void aChangeNeedsTheCurrentPassword()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        QVERIFY(!app.shows("takeatest"));
        QCOMPARE(app.text("editingprofile/schoolid"), "HILL01");
        QCOMPARE(app.text("editingprofile/emailaddress"), "");

        submitProfile(app, "wrong");
        QVERIFY(app.network.isEmpty());
        QCOMPARE(app.frame("editingprofile/oldpasswordshake"), 2);
        app.screenshot("profile");

        // What a school's address or a password holds is kept as typed.
        app.fill("editingprofile/emailaddress", "a-jones+maths@st-marys.sch.uk");
        submitProfile(app, "secret1", "fresh-2");
        const Posted save = app.network.take(path::saveProfile);
        QCOMPARE(save.fields(), QStringList({"schoolid=7", "userid=U42",
                                             "emailaddress=a-jones+maths@st-marys.sch.uk",
                                             "newpassword=" + TestApp::scrambled("FRESH-2")}));
        app.tap("cancelbutton");
        QVERIFY(app.shows("editingprofile") && app.shows("saving"));
        app.screenshot("profile-saving");
        save.reply("success", "true");
        app.wait();
        QVERIFY(!app.shows("editingprofile") && app.shows("takeatest"));

        app.tap("editprofile");
        QCOMPARE(app.text("editingprofile/emailaddress"), "a-jones+maths@st-marys.sch.uk");
        submitProfile(app, "SECRET1");
        QVERIFY(app.network.isEmpty());
        submitProfile(app, "fresh-2");
        QCOMPARE(app.network.take(path::saveProfile)["newpassword"], TestApp::scrambled("FRESH-2"));
    }

    void aRefusedOrFailedSaveLeavesTheFormOpen()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        for (const bool connected : {true, false}) {
            submitProfile(app, "SECRET1", "FRESH2");
            const Posted save = app.network.take(path::saveProfile);
            connected ? save.replyRaw("") : save.fail();
            app.wait(1500ms);
            QVERIFY(app.shows("connectionerror") && !app.shows("saving"));
            app.wait(3s);
        }

        app.tap("editingprofile/shownewpassword", 999ms);
        QVERIFY(app.shows("editingprofile/newpasswordshow"));
        QCOMPARE(app.text("editingprofile/newpasswordshow"), "FRESH2");
        app.wait(1ms);
        QVERIFY(!app.shows("editingprofile/newpasswordshow"));

        app.tap("cancelbutton");
        QVERIFY(!app.shows("editingprofile") && app.shows("logout"));
    }

    void theCentralAccountScreenDecidesWhichPasswordIsCurrent()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        app.tap("editingprofile/qmxlink", 1s);
        app.screenshot("central");
        app.fill("loginscreenQMX/username", "CENTRAL");
        app.fill("loginscreenQMX/passwordid", "Other9");
        app.tap("loginscreenQMX/loginbutton");
        app.tap("loginscreenQMX/loginbutton");
        app.network.take(path::centralAccountSignIn).fail();
        app.tap("loginscreenQMX/loginbutton");
        const Posted request = app.network.take(path::centralAccountSignIn);
        QCOMPARE(request.fields(),
                 QStringList({"schoolid=7", "username=CENTRAL",
                              "passwordid=" + TestApp::scrambled("Other9"), "versionnumber=3.28"}));
        request.reply("var1", TestApp::signInReply());
        app.wait(4s);

        app.tap("editprofile");
        app.tap("editingprofile/qmxlink", 1s);
        app.tap("loginscreenQMX/donthaveonebutton");
        app.network.take(path::noAccountSignIn).reply("var1", TestApp::signInReply());
        app.wait();
        QVERIFY(!app.shows("loginscreenQMX"));

        app.tap("editprofile");
        submitProfile(app, "OTHER9");
        app.network.take(path::saveProfile);
    }
};

QTEST_MAIN(ProfileTest)
#include "profile_test.moc"
