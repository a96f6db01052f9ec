/*
 * Tests the app from its splash screen through signing in to logging out, along with the panels
 * reached from the sign-in card. The test plays the server: it takes each request that the app
 * posts, checks its fields, and replies or fails it when it likes, so that an answer can arrive
 * late or after a logout. Waits move the app through its animations and timed messages between
 * checks. What the reply's var1 holds (status, version, last access, score) decides which screen
 * or overlay follows.
 */
#include "common/paths.h"
#include "tests/support/testapp.h"

using namespace orv;
using namespace orv::test;

namespace {

// The JSON text of a refused sign-in, to be sent as var1. With a `link` of -1, `staff` decides
// whether the app tries again without an account.
QString refusal(const char* status, int link = 0, int staff = 0)
{
    return LooseValue::object({{"status", status}, {"QMXlink", link}, {"staffmember", staff}})
        .toJson();
}

// The combination that sets off the second try: a link of -1 for someone who is not staff.
const QString notLinked = refusal("Login details not recognised.", -1);

// The frames of a sign-in screen's status line.
constexpr int plainFrame = 1;
constexpr int refusedFrame = 2;

} // namespace

class SignInTest : public QObject
{
    Q_OBJECT

private slots:
    // Start-up is left in here, so the test meets the splash screen, the slide to the sign-in card
    // and the request for a notice.
    void startUp()
    {
        TestApp app({.skipStartUp = false});
        app.screenshot("splash");
        // The notice's request is held unanswered while the card slides in, so that the reply
        // comes to a card already in use.
        const Posted notice = app.network.take(path::notice);
        QCOMPARE(notice.fields(), QStringList{"versionnumber=3.28"});
        QVERIFY(app.text("copyrightmessage").contains("–2026 · Version 3.28"));

        app.wait(1s);
        QVERIFY(!app.shows("splashscreen"));
        // The card starts far down at 2000 and is at its place, 150, half a second later.
        QCOMPARE(app.item("loginscreen").y(), 2000);
        app.wait(500ms);
        QCOMPARE(app.item("loginscreen").y(), 150);
        QCOMPARE(app.text("loginscreen/schoolnameprompt"), "Please enter your Brindle id");
        QCOMPARE(app.text("loginscreen/usernameprompt"), "Please enter the userid");
        app.screenshot("signin");

        // A box's prompt goes when the box is entered. If the box is left empty it comes back, now
        // saying "your userid" where it first said "the userid".
        app.tap("loginscreen/username");
        QCOMPARE(app.text("loginscreen/usernameprompt"), "");
        app.tap("loginscreen/passwordid");
        QCOMPARE(app.text("loginscreen/usernameprompt"), "Please enter your userid");

        notice.reply("var1", "The server will be off on <b>Friday</b> from four until six.");
        app.wait(1500ms);
        QVERIFY(app.shows("loginscreen/noticemessage/message"));
        // The middle of the text is fixed, whatever its height: half the height plus y must come
        // to 60 + 106.6 = 166.6.
        QCOMPARE(app.item("loginscreen/noticemessage/message").height() / 2
                     + app.item("loginscreen/noticemessage/message").y(),
                 60 + 213.2 / 2);
        app.screenshot("notice");

        app.tap("loginscreen/button1");
        QCOMPARE(app.browsed, {QUrl("https://social.example/brindleorv")});
        // The disclaimer closes by itself: fully opaque 3 s after the tap and gone a second later.
        app.tap("disclaimerbutton", 3s);
        QCOMPARE(app.item("disclaimer").opacity(), 1);
        app.screenshot("disclaimer");
        app.wait(1s);
        QVERIFY(!app.shows("disclaimer"));
    }

    // The reply is a bare "<html>", with no var1 field to take a notice from.
    void aNoticeReplyWithoutANoticeShowsNothing()
    {
        TestApp app({.skipStartUp = false});
        app.network.take(path::notice).replyRaw("<html>");
        app.wait(3s);
        QVERIFY(!app.shows("loginscreen/noticemessage/message"));
    }

    // Signs in by keyboard alone, from an empty card to the menu.
    void enterSignsInOnceTheBoxesAreFull()
    {
        TestApp app;
        // With empty boxes, Return gives a message and not a request.
        app.press(Qt::Key_Return);
        QCOMPARE(app.text("loginscreen/message"),
                 "PLEASE COMPLETE ALL OF THE FIELDS ABOVE TO LOGIN");
        QCOMPARE(app.frame("loginscreen/message"), refusedFrame);

        // The box turns letters into capitals and drops the hyphen, so "hill-01" is sent as
        // HILL01.
        app.fill("loginscreen/schoolname", "hill-01");
        // The box has no name line of its own, so the card's line says what it dropped.
        QCOMPARE(app.text("loginscreen/message"), "School id · capitals and digits only");
        // Dropping a character is a hint and not a refusal, so the line keeps its plain look.
        QCOMPARE(app.frame("loginscreen/message"), plainFrame);
        // The focus is still in the school box after the fill, so Tab leads to the user's box and
        // the typing lands there.
        app.press(Qt::Key_Tab);
        app.type("AJONES");
        // The password box drops the space but keeps the case and the slash: Secret/1 is what goes
        // out.
        app.fill("loginscreen/passwordid", "Se cret/1");
        app.press(Qt::Key_Return);
        // A second Return while the first request is out must not disturb the message that the
        // details are being checked.
        app.press(Qt::Key_Return);
        QCOMPARE(app.text("loginscreen/message"), "Checking details...");
        QCOMPARE(app.frame("loginscreen/message"), plainFrame);
        const Posted request = app.network.take(path::signIn);
        QCOMPARE(request.fields(), QStringList({"schoolname=HILL01", "userid=AJONES",
                                                "passwordid=" + TestApp::scrambled("Secret/1"),
                                                "versionnumber=3.28"}));

        request.reply("var1", TestApp::signInReply());
        app.wait();
        QVERIFY(app.shows("takeatest") && app.shows("editprofile") && !app.shows("classlists"));
        QVERIFY(!app.shows("loginscreen") && !app.shows("firsttimeuser"));
        // Not an empty page: it says where to begin.
        app.wait();
        QVERIFY(app.shows("startpage"));
        QCOMPARE(app.text("startpage/message"),
                 "No homework is set for you just now. Practise any topic under Take a test.");
        app.screenshot("menu");
        app.tap("takeatest");
        QVERIFY(!app.shows("startpage"));
    }

    // An empty var1 means that the request itself fails, in the way that `failure` says; otherwise
    // `failure` is not used.
    void anythingButASuccessLeavesTheScreenUsable_data()
    {
        QTest::addColumn<QString>("var1"); ///< none for a failure
        QTest::addColumn<PostFailure>("failure");
        QTest::addColumn<QString>("message");
        const QString unreadable = "The server's answer could not be read. Please try again.";
        const auto reply = [](const char* name, const QString& var1, const QString& message) {
            QTest::newRow(name) << var1 << PostFailure::Other << message;
        };
        reply("refusal", refusal("Wrong password."), "Wrong password.");
        // The same link of -1 as in `notLinked`, but for staff: the refusal is shown at once, with
        // no try without an account.
        reply("unlinked staff", refusal("Login details not recognised.", -1, 1),
              "Login details not recognised.");
        reply("no JSON", "<html>", unreadable);
        reply("no status", "{}", unreadable);
        // The outer JSON is sound here, but the document inside datajson4 breaks off. One bad part
        // makes the whole reply unreadable.
        reply("broken document", TestApp::signInReply({{"datajson4", "[{"}}), unreadable);
        // No message is expected on the card, because the connection banner speaks for this
        // failure.
        QTest::newRow("no connection") << "" << PostFailure::Other << "";
        QTest::newRow("no server")
            << "" << PostFailure::Unreachable
            << "The server at https://school.example cannot be reached. Check that this device is "
               "online, or ask your school whether the server is running.";
        QTest::newRow("another certificate")
            << "" << PostFailure::Untrusted
            << "The server's certificate is not the one that this device trusts. Please ask your "
               "school for the current settings and certificate.";
    }
    // Whatever the failure, the card must say the right thing, keep the menu closed and be ready
    // for another try.
    void anythingButASuccessLeavesTheScreenUsable()
    {
        QFETCH(QString, var1);
        QFETCH(PostFailure, failure);
        TestApp app;
        app.submitSignIn();
        const Posted request = app.network.take(path::signIn);
        var1.isEmpty() ? request.fail(failure) : request.reply("var1", var1);
        app.wait(2s);
        QTEST(app.text("loginscreen/message"), "message");
        // A lost connection has its banner instead; one that trying again will not mend says so.
        const bool lost = var1.isEmpty() && failure == PostFailure::Other;
        QCOMPARE(app.frame("loginscreen/message"), lost ? plainFrame : refusedFrame);
        QCOMPARE(app.shows("connectionerror"), lost);
        QVERIFY(!app.shows("takeatest"));
        app.screenshot("signin-failed-" + QString(QTest::currentDataTag()).replace(' ', '-'));

        // Return alone sends the details again, which shows that the boxes kept their contents and
        // that the card is not still waiting.
        app.press(Qt::Key_Return);
        app.network.take(path::signIn);
    }

    // The app answers the first refusal by itself with a sign-in that names only the school. If
    // that is refused too, the refusal is shown and the chain ends, so it cannot go round for
    // ever.
    void anUnlinkedStudentIsTriedWithoutAnAccountOnce()
    {
        TestApp app;
        app.submitSignIn();
        app.network.take(path::signIn).reply("var1", notLinked);
        const Posted second = app.network.take(path::noAccountSignIn);
        // Only the school's id goes with this request, in the form typed on the card.
        QCOMPARE(second.fields(), QStringList{"schoolid=HILL01"});
        second.reply("var1", notLinked);
        QCOMPARE(app.text("loginscreen/message"), "Login details not recognised.");

        // A new tap starts the chain afresh. This time the second request fails instead of being
        // refused, and has a message of its own.
        app.tap("loginscreen/loginbutton");
        app.network.take(path::signIn).reply("var1", notLinked);
        app.network.take(path::noAccountSignIn).fail();
        QCOMPARE(app.text("loginscreen/message"),
                 "Failed to create a new BrindleOrv account. Please try again");
    }

    // Versions are compared as numbers with the app's 3.28: "3.280" is equal, "new" is no number
    // and is ignored, and "3.30" is newer and is named as 3.3. An empty `named` means that no
    // panel is expected.
    void newVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("named");
        QTest::newRow("same") << "3.280"
                              << "";
        QTest::newRow("no number") << "new"
                                   << "";
        QTest::newRow("newer") << "3.30"
                               << "Version 3.3 can now  downloaded";
    }
    void newVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, named);
        TestApp app;
        app.signInAsStaff({{"version", version}});
        app.wait(2s);
        QCOMPARE(app.shows("newversion"), !named.isEmpty());
        if (!named.isEmpty()) {
            QVERIFY(app.text("newversion/message").contains(named));
            app.screenshot("newversion");
            app.tap("newversion/closebutton", 1s);
            // Closing slides the panel back down to 2000, out of sight.
            QCOMPARE(app.item("newversion").y(), 2000);
        }
    }

    // The two pauses lie on either side of the moment at which the menu resets, so the overlay is
    // tried both before and after it.
    void aNewcomersOverlayGoesWithTheFirstScreen_data()
    {
        QTest::addColumn<int>("pause");
        QTest::newRow("after the menu's reset") << 600;
        QTest::newRow("before it") << 400;
    }
    void aNewcomersOverlayGoesWithTheFirstScreen()
    {
        QFETCH(int, pause);
        TestApp app;
        app.submitSignIn();
        // A lastaccess of 0 marks a first sign-in, which brings up the overlay.
        app.network.take(path::signIn).reply("var1", TestApp::signInReply({{"lastaccess", "0"}}));
        app.wait(Duration(pause));
        // The overlay is in its place at either pause, so the tap that follows meets the same
        // screen.
        QCOMPARE(app.item("firsttimeuser").y(), 96);
        app.screenshot("firsttime" + QString::number(pause));

        // Opening a screen from the menu must take the overlay away without taking the new
        // screen's own parts, such as the save button.
        app.tap("editprofile", 2s);
        QVERIFY(!app.shows("firsttimeuser"));
        QVERIFY(app.shows("editingprofile") && app.shows("savebutton"));
    }

    // A student is welcomed with fewer than 50 points, hence the rows with 49 and 50, or on a
    // first sign-in whatever the score, as with 120. For staff the points do not count and
    // lastaccess alone decides.
    void whoIsWelcomed_data()
    {
        QTest::addColumn<int>("staffmember");
        QTest::addColumn<QString>("lastaccess");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("welcomed");
        QTest::newRow("student with few points") << 0 << "1760000000"
                                                 << "49" << true;
        QTest::newRow("student who has begun") << 0 << "1760000000"
                                               << "50" << false;
        QTest::newRow("student's first sign-in") << 0 << "0"
                                                 << "120" << true;
        // The server gives staff no points.
        QTest::newRow("staff") << 1 << "1760000000"
                               << "0" << false;
        QTest::newRow("staff's first sign-in") << 1 << "0"
                                               << "0" << true;
    }
    void whoIsWelcomed()
    {
        QFETCH(int, staffmember);
        QFETCH(QString, lastaccess);
        QFETCH(QString, score);
        TestApp app;
        app.submitSignIn();
        app.network.take(path::signIn)
            .reply("var1", TestApp::signInReply({{"staffmember", staffmember},
                                                 {"lastaccess", lastaccess},
                                                 {"score", score}}));
        app.wait();
        QTEST(app.shows("firsttimeuser"), "welcomed");
    }

    // This sign-in calls for both panels, a newer version and a first access, and they must come
    // one after the other.
    void theWelcomeWaitsBehindANewVersion()
    {
        TestApp app;
        app.submitSignIn();
        app.network.take(path::signIn)
            .reply("var1", TestApp::signInReply({{"version", "3.3"}, {"lastaccess", "0"}}));
        // Looks six times in 2.4 s and not just at the end, so that a welcome that comes up and
        // goes again has less chance of passing unseen.
        for (int step = 0; step < 6; ++step) {
            app.wait(400ms);
            QVERIFY(!app.shows("firsttimeuser"));
        }
        QVERIFY(app.shows("newversion"));
        app.screenshot("newversion-newcomer");

        // The menu beside it takes no tap until it is closed.
        app.tap("editprofile");
        QVERIFY(!app.shows("editingprofile"));
        // Closing the version panel is what lets the welcome appear.
        app.tap("newversion/closebutton", 2s);
        QVERIFY(!app.shows("newversion") && app.shows("firsttimeuser"));
    }

    // Covers what could leak from one user to the next: a late reply, the cookies, the typed
    // password and the score.
    void nothingOfOneUserIsLeftForTheNext()
    {
        TestApp app;
        app.submitSignIn();
        // A second tap before any reply puts a second sign-in on the network. Its reply is kept
        // back until after the logout.
        app.tap("loginscreen/loginbutton");
        app.network.take(path::signIn).reply("var1", TestApp::signInReply());
        const Posted late = app.network.take(path::signIn);
        app.wait();

        app.tap("logout");
        app.screenshot("logout");
        // Declining closes the question and leaves the user signed in; the count of forgotten
        // cookies below shows that only the real logout cleared them.
        app.tap("logoutoptions/nobutton");
        QVERIFY(!app.shows("logoutoptions") && app.shows("takeatest"));
        app.logOut();
        // The success of the earlier request arrives when nobody is signed in, and must not open
        // the menu again.
        late.reply("var1", TestApp::signInReply());
        app.wait();
        QVERIFY(!app.shows("takeatest") && !app.shows("greybanner"));
        QCOMPARE(app.network.cookiesForgotten, 1);
        // The user's id stays on the card for convenience, but the password must be gone.
        QCOMPARE(app.text("loginscreen/username"), "AJONES");
        QCOMPARE(app.text("loginscreen/passwordid"), "");

        // Without a score of their own, the next student is a newcomer.
        app.submitSignIn({"HILL01", "BKHAN", "Secret2"});
        // The score is sent empty. Were the previous student's score still held, the newcomer's
        // overlay would stay away.
        app.network.take(path::signIn).reply("var1", TestApp::signInReply({{"score", {}}}));
        app.wait();
        QVERIFY(app.shows("firsttimeuser"));
        QVERIFY(app.shows("editprofile") && !app.shows("classlists"));
    }

    // A refused sign-in must not replace the ids that were stored by the last successful one.
    void theIdsOfTheLastSuccessAreRemembered()
    {
        // Declared outside the block because both runs of the app use it, and the folder is
        // deleted with this object.
        const QTemporaryDir storage;
        {
            // The block ends the first app before the second starts, so the ids can reach the
            // second only through the storage folder.
            TestApp app({.storage = storage.path()});
            app.signInAsStudent();
            app.logOut();
            // These ids are typed after the success and then refused, so they must not turn up
            // below.
            app.submitSignIn({"OTHER", "NOBODY", "x"});
            app.network.take(path::signIn).reply("var1", refusal("No."));
        }
        TestApp app({.storage = storage.path()});
        QCOMPARE(app.text("loginscreen/schoolname"), "HILL01");
        QCOMPARE(app.text("loginscreen/username"), "AJONES");
        // A box filled from the store shows no prompt. The password is not stored, so its box
        // still asks for it.
        QCOMPARE(app.text("loginscreen/usernameprompt"), "");
        QCOMPARE(app.text("loginscreen/passwordprompt"), "Please enter your password");
    }

    // The store is filled with 4096 letters x before the app starts. The app must then come up
    // with empty boxes and still sign in.
    void aCorruptStoreDoesNotStopSignIn()
    {
        const QTemporaryDir storage;
        QFile store(storage.filePath("databasebrindleorvuser.db"));
        QVERIFY(store.open(QIODevice::WriteOnly) && store.write(QByteArray(4096, 'x')) > 0);
        // Closing writes out what is buffered, so the app finds the whole file.
        store.close();

        TestApp app({.storage = storage.path()});
        QCOMPARE(app.text("loginscreen/schoolnameprompt"), "Please enter your school id");
        app.signInAsStudent();
        QVERIFY(app.shows("takeatest"));
    }

    // Goes through the panel's outcomes in turn: empty boxes, a failed request, and success, which
    // hands over to the sign-in card.
    void forgottenPassword()
    {
        const QString panel = "forgottenpasswordscreen/";
        TestApp app;
        app.tap("loginscreen/forgotpassword");
        app.screenshot("forgotten");
        app.tap(panel + "submitbutton");
        QCOMPARE(app.text(panel + "message"), "Please complete all fields.");
        QCOMPARE(app.frame(panel + "message"), refusedFrame);

        app.fill(panel + "schoolname", "HILL01");
        // The number of presses matters: from the school box, three lead to the address, back to
        // the school and to the address again, so the typing below lands in the address box. Two
        // would end in the school box.
        for (int presses = 0; presses < 3; ++presses)
            app.press(Qt::Key_Tab); // goes round the panel's own two boxes
        app.type("a+b@hill.example");
        app.tap(panel + "submitbutton");
        app.network.take(path::forgottenPassword).fail();
        QVERIFY(app.text(panel + "message").contains("try again"));

        // The failure left the panel open with its entries, so the same details go out without
        // being typed again.
        app.tap(panel + "submitbutton");
        const Posted request = app.network.take(path::forgottenPassword);
        QCOMPARE(request.fields(),
                 QStringList({"schoolname=HILL01", "emailaddress=a+b@hill.example"}));
        request.reply("var1", "true");
        // The confirmation can still be read after one second; the panel closes by itself during
        // the next wait.
        app.wait(1s);
        QVERIFY(app.shows(panel + "message"));
        QCOMPARE(app.text(panel + "message"), "Please check your email inbox.");
        QCOMPARE(app.frame(panel + "message"), plainFrame);
        app.wait();
        QVERIFY(!app.shows(panel));
        // The sign-in card says where it went.
        QCOMPARE(app.text("loginscreen/message"),
                 "Your password has been sent to a+b@hill.example. Please check your email inbox.");
        app.screenshot("forgotten-sent");
    }

    // The page is opened while the sign-in is still on its way, so the reply changes the screens
    // behind it. The bar must outlast that, as it is what closes the page.
    void aPageThatIsOpenKeepsItsCloseBarThroughASignIn()
    {
        TestApp app;
        app.submitSignIn();
        app.tap("privacypolicybutton");
        QCOMPARE(*app.webView.address, QUrl("https://school.example/Privacypolicy.php"));
        app.network.take(path::signIn).reply("var1", TestApp::signInReply());
        app.wait();
        app.tap("closewebviewview");
        QVERIFY(!app.webView.address && !app.shows("closewebviewview"));

        app.tap("privacypolicybutton");
        // The handler is copied before it is called, so the call does not hang on webView's own
        // member while the handler changes webView. A page that fails to load is taken down, but
        // its bar stays.
        Action(app.webView.failToLoad)();
        QVERIFY(!app.webView.address && app.shows("closewebviewview"));
    }
};

QTEST_MAIN(SignInTest)
#include "signin_test.moc"
