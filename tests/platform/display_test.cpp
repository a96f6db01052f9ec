/*
 * Checks the display layer on a small test scene: tweens, taps and drags, long lists, text
 * restriction, shaking, fonts and the late building of layers. Scene joins a Clock to a Stage, and
 * its wait() moves that clock by hand, so positions can be checked at an exact millisecond. Clips
 * are looked up by name, told to move or given a handler, and then tapped through the driver. The
 * restriction rows call restrictEdit directly, and the splash test builds its own stage, since it
 * needs the app's scene and waits for a real frame.
 */
#include "app/appshell.h"
#include "platform/clock.h"
#include "platform/inputrestriction.h"
#include "platform/scrolllist.h"
#include "platform/shaker.h"
#include "platform/stage.h"
#include "platform/tapguard.h"
#include "tests/support/stagedriver.h"

#include <QClipboard>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace orv;

namespace {

// Supplies the two things that StageDriver leaves open, the stage to act on and the way to let
// time pass.
struct Scene : test::StageDriver
{
    Scene()
    {
        // The pattern matches any text, so a single warning from Qt fails the test that made this
        // scene.
        QTest::failOnWarning(QRegularExpression(".*"));
        clips.window().requestActivate();
        // Key presses such as the paste below need an active window, so the scene isn't ready
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(&clips.window()));
    }
    Stage& stage() override { return clips; }
    void wait(Duration time) override { clock.advance(time); }

    // Must stay above clips: members are built in the order of declaration, and the stage takes
    // the clock in its constructor.
    Clock clock{QDate()};
    Stage clips{clock, QUrl("qrc:/tests/Scene.qml")};
};

using Pointer = test::StageDriver::Pointer;
using test::addPointers;

} // namespace

class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
    // A clip has one tween at a time. Starting the fade drops the slide where it stands, and the
    // slide's completion is not called.
    void aTweenReplacesTheRunningOneWithItsCompletion()
    {
        Scene scene;
        Clip& button = scene.clips["button"];
        QStringList ended;
        // A tween lasts 500 ms by default, so after 250 ms the way from 0 to 400 is half done, at
        // 200.
        button.slideToX(400, {}, [&] { ended << "slide"; });
        scene.wait(250ms);
        QCOMPARE(button.x(), 200);

        // Two clips fade over the same time, and the completions have to come in the order of the
        // starts. The checks at 499 and 500 ms fix the length to the millisecond.
        scene.clips["field"].fadeTo(0, {}, [&] { ended << "first"; });
        button.fadeTo(0, {}, [&] { ended << "second"; });
        scene.wait(499ms);
        QVERIFY(ended.isEmpty());
        scene.wait(1ms);
        QCOMPARE(ended, QStringList({"first", "second"}));
        QCOMPARE(button.x(), 200);
        // A dropped or finished tween must leave nothing waiting on the clock.
        QVERIFY(scene.clock.isIdle());
    }

    void aDelayedTweenStartsFromWhereTheClipThenIs()
    {
        Scene scene;
        Clip& button = scene.clips["button"].slideToX(300, {.delay = 1s});
        // The clip is moved just as the delay ends. Halfway through the tween x is then (100 +
        // 300) / 2 = 200; starting from 0, where it stood at the call, it would be 150.
        scene.clock.after(1s, [&] { button.place({.x = 100}); });
        scene.wait(1250ms);
        QCOMPARE(button.x(), 200);
    }

    void aControlHoldsOneHandlerAndNeedsToBeSeen_data() { addPointers(); }
    void aControlHoldsOneHandlerAndNeedsToBeSeen()
    {
        Scene scene;
        QFETCH(Pointer, pointer);
        scene.use(pointer);
        QString taps;
        // This handler is replaced before any tap, so no "a" may appear.
        Clip& button = scene.clips["button"].wire([&] { taps += "a"; });
        button.wire([&] {
            // The handler removes itself while it runs and still uses its captures afterwards, so
            // it has to outlive its own removal. The second tap then finds no handler.
            button.unwire();
            taps += "b";
        });
        scene.tap("button");
        scene.tap("button");
        // A handler is in place again, but a clip with an alpha of 0 takes no taps, so "c" stays
        // out.
        button.wire([&] { taps += "c"; }).setAlpha(0);
        scene.tap("button");
        QCOMPARE(taps, "b");
    }

    void aPanelTakesNoTapsWhileItSlidesSideways_data() { addPointers(); }
    void aPanelTakesNoTapsWhileItSlidesSideways()
    {
        Scene scene;
        QFETCH(Pointer, pointer);
        scene.use(pointer);
        Clip& card = scene.clips["card"].place({.y = 500});
        int taps = 0;
        card["go"].wire([&] { ++taps; });
        // Taps halfway through the 500 ms tween, with no time passing after the tap, then waits
        // long enough for the tween to end before the next case.
        const auto tapMidway = [&](int expected) {
            scene.wait(250ms);
            scene.tap("card/go", 0ms);
            QCOMPARE(taps, expected);
            scene.wait(1s);
        };

        card.slideToX(-100);
        scene.tap("card/go", 0ms); // it has only begun to leave
        QCOMPARE(taps, 0);
        scene.wait(1s);
        card.slideToX(0);
        tapMidway(0);
        // Moving up or down doesn't block taps, so this one counts.
        card.slideToY(400);
        tapMidway(1);
        // The tween names x, but the card is already at 0 and doesn't move sideways, so the tap
        // counts.
        card.tweenTo({.x = 0, .alpha = 0.5});
        tapMidway(2);
        // The block ends together with the tween, even when it is stopped before its end.
        card.slideToX(100).stopTween();
        scene.tap("card/go");
        QCOMPARE(taps, 3);
    }

    void aDragIsNoTapAndBlocksTapsForAMoment_data() { addPointers(); }
    void aDragIsNoTapAndBlocksTapsForAMoment()
    {
        Scene scene;
        QFETCH(Pointer, pointer);
        scene.use(pointer);
        // Declared before the list, which keeps a pointer to it.
        TapGuard guard(scene.clock);
        ScrollList list(scene.clips["list"]["scrollPaneworm"], &guard);
        int taps = 0;
        list.wire([&](int, const QString&) { ++taps; });
        list.setRows(QList<ListRow>(2000, {"Row"}));
        scene.clips["list"].place({.y = 100});
        QCOMPARE(scene.row("list", 1).y() - scene.row("list", 0).y(), 70);
        // Of 2000 rows fewer than 12 have items, as the list makes those near its view.
        QVERIFY(scene.row("list", 0).parentItem()->childItems().size() < 12);

        // A move of 2 still counts as a tap, one of 5 no longer does.
        scene.drag({200, 270}, {200, 268}, 0ms);
        QCOMPARE(taps, 1);
        scene.drag({200, 270}, {200, 265});
        QCOMPARE(taps, 1);
        // The tap comes 49 ms after the drag and is ignored. Its own 1 ms makes 50, after which
        // the same row can be tapped again.
        scene.drag({200, 400}, {200, 200}, 49ms);
        scene.tap(scene.row("list", 4), 1ms);
        QCOMPARE(taps, 1);
        scene.tap(scene.row("list", 4));
        QCOMPARE(taps, 2);
    }

    void aLongListMakesOnlyTheRowsItShows()
    {
        Scene scene;
        ScrollList list(scene.clips["list"]["scrollPaneworm"]);
        // A set, so a row that is asked for twice counts once.
        std::set<int> made;
        list.setRows(2000, [&](int row) {
            made.insert(row);
            return ListRow{.text = QString::number(row), .frame = row % 2 == 0 ? 2 : 3};
        });
        scene.clips["list"].place({.y = 100});
        QCOMPARE(scene.row("list", 1999).property("text"), "1999");
        // Reaching the last row must not make the ones passed on the way.
        QVERIFY(made.size() < 20);

        int tapped = -1;
        list.wire([&](int row, const QString&) { tapped = row; });
        scene.tap(scene.row("list", 1999));
        // The handler gets the index in the whole list, not the place among the few items made.
        QCOMPARE(tapped, 1999);

        // Changing a row makes them all, and keeps the others as they were.
        list.setFrame(5, rowframe::chosen);
        QCOMPARE(list.rows().size(), 2000);
        QCOMPARE(list.at(5).frame, rowframe::chosen);
        QCOMPARE(list.at(6).text, "6");
        QCOMPARE(scene.row("list", 5).property("frame"), rowframe::chosen);
    }

    void restriction_data()
    {
        // "AB" is the allowed set in these rows. The filter works on what the edit put in, found
        // by comparing the text before and after it.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edited"); // the bar is the cursor
        QTest::addColumn<QString>("after");
        // The value 0 stands for no limit; restriction() turns it into unlimited.
        QTest::addColumn<int>("longest");
        // The cursor moves back by the one character that was dropped.
        QTest::newRow("refused") << "AB"
                                 << "A-|B"
                                 << "A|B" << 0;
        QTest::newRow("small letter") << "A"
                                      << "Ab|"
                                      << "AB|" << 0;
        // The dash was there before the edit, so it stays although it isn't allowed.
        QTest::newRow("text put in by code stays") << "x-y"
                                                   << "x-A|y"
                                                   << "x-A|y" << 0;
        // The new dash goes, the old one stays: being there already doesn't make a character
        // allowed.
        QTest::newRow("refused though already there") << "-"
                                                      << "--|"
                                                      << "-|" << 0;
        QTest::newRow("deleted") << "x-y"
                                 << "x|y"
                                 << "x|y" << 0;
        // The piece "b b" replaces the middle of the text. Its space is dropped and its letters
        // become capitals, which gives BB between the two kept letters.
        QTest::newRow("pasted over a selection") << "AAAA"
                                                 << "Ab b|A"
                                                 << "ABB|A" << 0;
        // A box of four characters.
        QTest::newRow("typed into a full box") << "ABAB"
                                               << "ABAA|B"
                                               << "ABA|B" << 4;
        // Filtering comes before cutting: the paste becomes ABABA and then ABAB. Cut to four
        // first, it would leave AB.
        QTest::newRow("paste cut after what is refused") << ""
                                                         << "a-b-a-b-a|"
                                                         << "ABAB|" << 4;
        // The text after the cursor keeps its place. With A and B kept, two of the four are free,
        // so two of the three new letters fit.
        QTest::newRow("paste cut before the text after it") << "AB"
                                                            << "AAAA|B"
                                                            << "AAA|B" << 4;
        // Six characters stand in a box of four. The new letter finds no room, but the old text is
        // not cut down.
        QTest::newRow("longer text put in by code stays") << "ABABAB"
                                                          << "ABAA|BAB"
                                                          << "ABA|BAB" << 4;
    }
    void restriction()
    {
        QFETCH(QString, before);
        QFETCH(QString, edited);
        // The bar's index is the cursor, and has to be read before the bar is removed: "A-|B"
        // gives cursor 2 in "A-B".
        const qsizetype cursor = edited.indexOf(u'|');
        QFETCH(int, longest);
        Edit edit = restrictEdit(before, {edited.remove(u'|'), cursor}, u"AB",
                                 longest == 0 ? unlimited : longest);
        // Putting the bar back lets one comparison cover both text and cursor.
        QTEST(edit.text.insert(edit.cursor, u'|'), "after");
    }

    void pastedTextIsRestrictedLikeTypedText()
    {
        Scene scene;
        scene.clips["field"].restrictTo(u"AB1");
        // Typing leaves "A1" and the paste adds "B1". The keys go to the window, so the field has
        // to be filled first to receive them.
        scene.fill("field", "a-1");
        QGuiApplication::clipboard()->setText("b 2 1");
        QTest::keySequence(&scene.clips.window(), QKeySequence::Paste);
        QCOMPARE(scene.text("field"), "A1B1");
    }

    void aShakenMarkerEndsWhereItStarted()
    {
        Scene scene;
        // Made without a seed, the generator gives the same numbers in each run, so the check that
        // the marker has moved can't fail by chance.
        QRandomGenerator random;
        Shaker shaker(scene.clock, random);
        Clip& marker = scene.clips["marker"].place({50, 50});
        shaker.shake(marker);
        scene.wait(100ms);
        QVERIFY(marker.x() != 50 && qAbs(marker.x() - 50) <= 2.5);
        // Shaken again while it is off its place, the marker must still return to 50, 50 and not
        // to where this second call found it.
        shaker.shake(marker);
        scene.wait(250ms);
        QCOMPARE(QPointF(marker.x(), marker.y()), QPointF(50, 50));
        QVERIFY(scene.clock.isIdle());
    }

    void theEmbeddedFontsAreUsedOverInstalledCopies()
    {
        const Scene scene;
        for (const auto& [family, file] : {std::pair{"Material Icons", "MaterialIcons-Regular.ttf"},
                                           std::pair{"Inter", "Inter-Regular.otf"}}) {
            // A compressed copy sets a flag in its header.
            QCOMPARE(QRawFont::fromFont(QFont(family)).fontTable("head"),
                     QRawFont(QString(":/fonts/") + file, 12).fontTable("head"));
        }
    }

    void theSplashIsDrawnBeforeTheLayersBehindItAreBuilt()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        Clock clock{QDate()};
        Stage stage(clock, AppShell::scene(), Stage::Layers::AfterFirstFrame);
        // Gives null until an item of that name exists, which is how the test tells built layers
        // from those still to come.
        const auto named = [&stage](const char* name) {
            return stage.window().findChild<QQuickItem*>(name);
        };
        QVERIFY(named("splashscreen"));
        QVERIFY(!named("loginscreen"));
        // A clip that is told something before then keeps it for its item.
        stage["copyrightmessage"].setText("Version 1");

        // Set up before the event loop runs again, so that the signal can't be missed.
        QSignalSpy built(&stage, &Stage::built);
        QVERIFY(built.wait());
        QVERIFY(named("loginscreen"));
        QCOMPARE(named("copyrightmessage")->property("text"), "Version 1");
    }
};

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
