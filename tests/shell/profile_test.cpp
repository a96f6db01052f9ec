/*
 * Tests the profile form through the app's screens, with the test reading each request that the
 * app posts and answering it by hand. A test signs in, opens the form, fills boxes and taps save;
 * then it looks either for a posted request or, where the app itself should object, for an empty
 * network and a message beside the box. The current password is state that runs through these
 * tests: it starts with the sign-in and changes when a save succeeds or a central account signs
 * in.
 */
#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

// Both password boxes are overwritten on each call, so leaving out `newpassword` clears what an
// earlier call typed there. The address box is left alone. The short time after the tap lets a
// caller catch the box while it shakes.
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
    // Follows one password change from a wrong entry to the point where the new password has
    // replaced the old.
    void aChangeNeedsTheCurrentPassword()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        QVERIFY(!app.shows("takeatest"));
        QCOMPARE(app.text("editingprofile/schoolid"), "HILL01");
        QCOMPARE(app.text("editingprofile/emailaddress"), "");

        // The app compares the password itself, so a wrong one posts nothing.
        submitProfile(app, "wrong");
        QVERIFY(app.network.isEmpty());
        QCOMPARE(app.frame("editingprofile/oldpasswordshake"), 2);
        QCOMPARE(app.text("editingprofile/oldpassword/problem"),
                 "That is not your current password.");
        app.screenshot("profile");

        // What a school's address or a password holds is kept as typed.
        app.fill("editingprofile/emailaddress", "a-jones+maths@st-marys.sch.uk");
        // Case does not matter in either box: "secret1" passes as the current password, and
        // "fresh-22" is sent as FRESH-22.
        submitProfile(app, "secret1", "fresh-22");
        const Posted save = app.network.take(path::saveProfile);
        QCOMPARE(save.fields(), QStringList({"schoolid=7", "userid=U42",
                                             "emailaddress=a-jones+maths@st-marys.sch.uk",
                                             "newpassword=" + TestApp::scrambled("FRESH-22")}));
        // While the save is under way, cancel must do nothing: the form and the saving sign both
        // stay.
        app.tap("cancelbutton");
        QVERIFY(app.shows("editingprofile") && app.shows("saving"));
        app.screenshot("profile-saving");
        save.reply("success", "true");
        app.wait();
        QVERIFY(!app.shows("editingprofile") && app.shows("takeatest"));
        QVERIFY(app.shows("succeeded"));
        QCOMPARE(app.text("succeeded/message"), "Your profile is saved.");
        app.screenshot("profile-saved");

        app.tap("editprofile");
        QCOMPARE(app.text("editingprofile/emailaddress"), "a-jones+maths@st-marys.sch.uk");
        // The old password is now refused without a request, because the successful save made
        // FRESH-22 the current one.
        submitProfile(app, "SECRET1");
        QVERIFY(app.network.isEmpty());
        submitProfile(app, "fresh-22");
        // With the new-password box empty, the save sends the current password again, in capitals.
        QCOMPARE(app.network.take(path::saveProfile)["newpassword"],
                 TestApp::scrambled("FRESH-22"));
    }

    // Three ways to fail: a bare refusal, a lost connection, and a refusal that names a box. The
    // form stays open after each, which is why the next can be submitted without opening it again.
    void aRefusedOrFailedSaveLeavesTheFormOpen()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        for (const bool connected : {true, false}) {
            submitProfile(app, "SECRET1", "FRESH234");
            const Posted save = app.network.take(path::saveProfile);
            connected ? save.replyRaw("success=false") : save.fail();
            app.wait(1500ms);
            // Reached, the server refused: that is no fault of the network.
            QCOMPARE(app.shows("connectionerror"), !connected);
            QCOMPARE(app.shows("refused"), connected);
            QVERIFY(!app.shows("saving"));
            // Time for the message to go away, so that the next round does not see the one from
            // this round.
            app.wait(3s);
        }
        submitProfile(app, "SECRET1", "FRESH234");
        // A refusal with a field and a reason puts the reason, percent-decoded, beside that box in
        // place of the general refusal.
        app.network.take(path::saveProfile)
            .replyRaw("success=false&field=newpassword&reason=Not%20this%20one.");
        QCOMPARE(app.text("editingprofile/newpassword/problem"), "Not this one.");
        QVERIFY(app.shows("editingprofile") && !app.shows("refused"));

        // The password is readable for one second: still there at 999 ms and gone 1 ms later.
        app.tap("editingprofile/shownewpassword", 999ms);
        QVERIFY(app.shows("editingprofile/newpasswordshow"));
        QCOMPARE(app.text("editingprofile/newpasswordshow"), "FRESH234");
        app.wait(1ms);
        QVERIFY(!app.shows("editingprofile/newpasswordshow"));

        app.tap("cancelbutton");
        QVERIFY(!app.shows("editingprofile") && app.shows("logout"));
    }

    // Each wrong entry is tried by mouse and by touch, which makes ten rows from five.
    void eachBoxSaysWhatIsWrongBeforeTheProfileIsSent_data()
    {
        QTest::addColumn<StageDriver::Pointer>("pointer");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        for (const StageDriver::Pointer pointer :
             {StageDriver::Pointer::Mouse, StageDriver::Pointer::Touch}) {
            const QString by = pointer == StageDriver::Pointer::Touch ? ", by touch" : "";
            const auto row = [&](const char* name, const char* box, const char* typed,
                                 const char* problem) {
                QTest::newRow(qPrintable(name + by)) << pointer << box << typed << problem;
            };
            row("dot before @", "emailaddress", "a.jones.@hillside.sch.uk",
                "That is not an e-mail address.");
            row("one character", "newpassword", "1", "8 characters or more, please.");
            // This and the next two entries have at least 8 characters (9, 8 and 8), so the length
            // rule is met and only the first character can be at fault.
            row("formula", "newpassword", "=A1*B1*22", "It may not begin with = - + or @.");
            row("minus first", "newpassword", "-ABCDEFG", "It may not begin with = - + or @.");
            row("at first", "newpassword", "@ABCDEFG", "It may not begin with = - + or @.");
        }
    }

    void eachBoxSaysWhatIsWrongBeforeTheProfileIsSent()
    {
        QFETCH(StageDriver::Pointer, pointer);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        TestApp app;
        app.use(pointer);
        app.signInAsStudent({{"email", "a.jones..old@hillside.sch.uk"}});
        app.tap("editprofile");
        app.fill("editingprofile/" + box, typed);
        // submitProfile overwrites the new-password box, so the text under test has to be passed
        // again if that is its box.
        submitProfile(app, "SECRET1", box == u"newpassword" ? typed : QString());
        QVERIFY(app.network.isEmpty());
        QCOMPARE(app.text("editingprofile/" + box + "/problem"), problem);
        app.screenshot("profile-problem-" + box);

        // The address that the server holds goes back as it is, whatever it looks like.
        app.fill("editingprofile/emailaddress", "a.jones..old@hillside.sch.uk");
        // Eight characters with =, - and @ inside but not in front: the rule is about the first
        // character alone, so this is sent.
        submitProfile(app, "SECRET1", "A=B-C@D1");
        QCOMPARE(app.network.take(path::saveProfile)["emailaddress"],
                 "a.jones..old@hillside.sch.uk");
        // The caption is back to its usual words once the problem is mended.
        QCOMPARE(app.text("editingprofile/newpassword/caption"), "New password, if you want one");
    }

    // Passes through both ways out of the central account screen, and then checks which password
    // the profile form accepts.
    void theCentralAccountScreenDecidesWhichPasswordIsCurrent()
    {
        TestApp app;
        app.signInAsStudent();
        app.tap("editprofile");
        app.tap("editingprofile/qmxlink", 1s);
        app.screenshot("central");
        app.fill("loginscreenQMX/username", "CENTRAL");
        app.fill("loginscreenQMX/passwordid", "Other9");
        // This first attempt fails, and the screen keeps its entries, so the later tap sends them
        // without refilling.
        app.tap("loginscreenQMX/loginbutton");
        app.tap("loginscreenQMX/loginbutton");
        app.network.take(path::centralAccountSignIn).fail();
        app.tap("loginscreenQMX/loginbutton");
        const Posted request = app.network.take(path::centralAccountSignIn);
        // Here the password goes out in the case in which it was typed, unlike the profile's new
        // password.
        QCOMPARE(request.fields(),
                 QStringList({"schoolid=7", "username=CENTRAL",
                              "passwordid=" + TestApp::scrambled("Other9"), "versionnumber=3.28"}));
        request.reply("var1", TestApp::signInReply());
        app.wait(4s);

        app.tap("editprofile");
        app.tap("editingprofile/qmxlink", 1s);
        // Going on without a central account posts a different request and must leave the current
        // password as it was.
        app.tap("loginscreenQMX/donthaveonebutton");
        app.network.take(path::noAccountSignIn).reply("var1", TestApp::signInReply());
        app.wait();
        QVERIFY(!app.shows("loginscreenQMX"));

        app.tap("editprofile");
        // OTHER9 is the central password in other case. Had it not counted as current, the app
        // would have posted no save to take.
        submitProfile(app, "OTHER9");
        app.network.take(path::saveProfile);
    }
};

QTEST_MAIN(ProfileTest)
#include "profile_test.moc"
