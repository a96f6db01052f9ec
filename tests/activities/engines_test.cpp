/*
 * Plays the activities through the whole app, by mouse or touch, against a test network whose
 * posts are taken and answered by hand. A Lesson signs a student in and opens one activity; a test
 * then answers, takes the save, replies to it and lets time pass with wait(). Since the reply and
 * the waiting are separate steps, a test can act between a mark, its save and the move to the next
 * question. A save must be taken before an empty network can show that nothing more was sent.
 */
#include "activities/doit.h"
#include "activities/sortzones.h"
#include "bank/pictures.h"
#include "common/paths.h"
#include "common/rollingtoken.h"
#include "platform/stage.h"
#include "shell/places.h"
#include "tests/activities/student.h"
#include "tests/support/legibility.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

using namespace orv;
using namespace orv::test;

namespace {

// The result refers into the bank table and is not a copy. The activitynum must exist there, as
// the found position is dereferenced at once.
const BankRecord& recordOf(ActivityKind kind, const QString& activitynum)
{
    return *std::ranges::find(bankTable(kind), activitynum, &BankRecord::activitynum);
}

using Pointer = StageDriver::Pointer;

/// A student in an activity, at a school that has switched on only these records of its kind.
struct Lesson
{
    Lesson(ActivityKind lessonKind, const QStringList& ids, TestApp::Members members = {},
           Pointer pointer = Pointer::Mouse)
        : kind(lessonKind)
        , first(recordOf(kind, ids.first()))
    {
        // The order matters: the pointer is chosen before the first tap, the list of records goes
        // into the sign-in reply, and the topic and activity can be opened only after that.
        app.use(pointer);
        std::vector<LooseValue> titles;
        // Each id becomes an object with a title, and the array of them is stored as JSON text
        // under the key of this kind.
        for (const QString& id : ids)
            titles.push_back(LooseValue::object({{"title", id}}));
        members.emplace(traits(kind).listKey, LooseValue::array(titles).toJson());
        app.signInAsStudent(members);
        student.openTopic(first.topic);
        student.openActivity(kind);
    }

    Posted save() { return app.network.take(path::saveActivity); }
    void accept(Duration then = TestApp::moment)
    {
        // "next" is the seed from which the token of the following save is made, so a test can
        // expect tokenFrom("next") there.
        save().reply("success", "next");
        app.wait(then);
    }

    // The order of these members counts: first is looked up with kind, and student is built from
    // app, so each must come after what it needs.
    ActivityKind kind;
    const BankRecord& first;
    TestApp app;
    Student student{app};
};

QString tokenFrom(const QString& seed)
{
    // Works out the token that the app should send, from the same user id and the seed it was last
    // given.
    return RollingToken(TestApp::userid, seed).text();
}

/// Where screens end, above Privacy and Disclaimer.
constexpr double footerTop = 772;

/// Where the item lies on the stage.
QRectF placeOn(const QQuickItem& item)
{
    // Climbs to the ancestor named "stage", so the item must lie below one. Measuring in the
    // stage's own units lets places be compared with footerTop whatever the size of the window.
    const QQuickItem* stage = &item;
    while (stage->objectName() != "stage")
        stage = stage->parentItem();
    return item.mapRectToItem(stage, item.boundingRect());
}

/// What the answer box is typed into.
QQuickItem& typingOf(QQuickItem& box)
{
    // Looks at direct children only, and one of them must be the text input. It is found by class
    // name, since its class is not part of Qt's public C++ interface.
    const QList<QQuickItem*> parts = box.childItems();
    return **std::ranges::find_if(
        parts, [](const QQuickItem* part) { return part->inherits("QQuickTextInput"); });
}

/// The answer box shows all that it holds at its full size, between the question and what lies
/// below it, and above the foot of the screen.
void checkAnswerShowsWhole(TestApp& app, const QString& panel)
{
    // A check that fails in here marks the test as failed but returns from this helper alone, so
    // the calling test runs on.
    const QString question1 = panel + "/questions/question1";
    QQuickItem& box = app.item(question1 + "/answerbox");
    QQuickItem& typing = typingOf(box);
    // Qt Quick may put off the layout of text until the item is polished, and sizes read before
    // that could be those of the earlier text.
    typing.ensurePolished();
    QVERIFY(typing.isVisible());
    QCOMPARE(typing.property("font").value<QFont>().pixelSize(), 17);
    // Half a unit is allowed for rounding. Without it, text that fits could fail over a fraction.
    QVERIFY2(typing.property("contentHeight").toDouble() <= typing.height() + 0.5
                 && typing.property("contentWidth").toDouble() <= typing.width() + 0.5,
             qPrintable(QString("%1 by %2 in %3 by %4")
                            .arg(typing.property("contentWidth").toDouble())
                            .arg(typing.property("contentHeight").toDouble())
                            .arg(typing.width())
                            .arg(typing.height())));
    const QRectF answer = placeOn(box);
    QVERIFY(placeOn(app.item(panel + "/imagereference")).bottom() < answer.top());
    QVERIFY(placeOn(app.item(question1 + "/question")).bottom() < answer.top());
    // The verdict stands on the answer line, clear of its text.
    QQuickItem& tick = app.item(panel + "/tick1");
    if (tick.isVisible()) {
        QVERIFY(answer.contains(placeOn(tick)));
        QVERIFY(placeOn(tick).right() < placeOn(typing).left());
    }

    QQuickItem& rightanswer = app.item(question1 + "/rightanswer");
    // The right answer is judged by its parent, which holds it, and the note by itself. Either may
    // be hidden at this moment, and a hidden one takes no room, so its place is not checked.
    for (QQuickItem* under : {rightanswer.parentItem(), &app.item(question1 + "/answerlinefull")}) {
        if (under->isVisible()) {
            QVERIFY(answer.bottom() < placeOn(*under).top());
            QVERIFY(placeOn(*under).bottom() <= footerTop);
        }
    }
    QCOMPARE(misfit(rightanswer), QString());
}

QStringList namesOf(const Posted& save)
{
    QStringList names;
    // Keeps what stands before the first "=", in the order sent, so a comparison also covers the
    // order of the fields.
    for (const QString& field : save.fields())
        names.append(field.section(u'=', 0, 0));
    return names;
}

/// Each with the record that has its longest text. Sort it and matching, answered by drags and by a
/// list's row, are worked by touch as well.
void addKindsThatCanBeGotWrong()
{
    // The first of the ids is the record that gets answered. lastFields names the fields that
    // follow those common to all kinds, in order, and scoring is the mark that a right answer to
    // that record brings. A test fetches just the columns it needs.
    QTest::addColumn<int>("kindNumber");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("lastFields");
    QTest::addColumn<QString>("scoring");
    QTest::addColumn<Pointer>("pointer");
    // Sort it and doitevidence send scoretosend ahead of these three.
    const QString usual = "activitynum scoring token123";
    const QStringList matching{"42", "43", "44", "45", "46", "47"};
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        // The tag ends up in the names of screenshots too, so the touch rows need a name of their
        // own.
        const char* const by = pointer == Pointer::Touch ? "-by-touch" : "";
        QTest::addRow("sortit%s", by)
            << 1 << QStringList{"4"} << "scoretosend " + usual << "10" << pointer;
        QTest::addRow("matching%s", by) << 4 << matching << usual << "1" << pointer;
    }
    QTest::newRow("trueorfalse") << 2 << QStringList{"131"} << usual << "1" << Pointer::Mouse;
    QTest::newRow("multiplechoice") << 3 << QStringList{"38"} << usual << "1" << Pointer::Mouse;
    QTest::newRow("doitimages") << 5 << QStringList{"34"} << usual << "5" << Pointer::Mouse;
    QTest::newRow("doitevidence") << 6 << QStringList{"11"} << "scoretosend " + usual << "1"
                                  << Pointer::Mouse;
}

} // namespace

class EnginesTest : public QObject
{
    Q_OBJECT

private slots:
    void anUnsavedMarkCanBeSentAgain_data()
    {
        addKindsThatCanBeGotWrong();
        for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
            // Sequencing has its row here and not in the shared list, so the test of wrong answers
            // does not run it. Its token comes before activitynum and scoring, not after them.
            QTest::addRow("sequencing%s", pointer == Pointer::Touch ? "-by-touch" : "")
                << 7 << QStringList{"2"} << "token123 activitynum scoring"
                << "10" << pointer;
        }
    }
    void anUnsavedMarkCanBeSentAgain()
    {
        QFETCH(int, kindNumber);
        QFETCH(QStringList, ids);
        QFETCH(QString, lastFields);
        QFETCH(QString, scoring);
        QFETCH(Pointer, pointer);
        const auto kind = static_cast<ActivityKind>(kindNumber);
        const QString name = QTest::currentDataTag();
        Lesson lesson(kind, ids, {}, pointer);
        TestApp& app = lesson.app;
        app.screenshot(name + "-1-asked");
        lesson.student.answer(kind, lesson.first, true);
        app.screenshot(name + "-2-right");

        // Three ways for a save to go wrong: a refusal, an empty success, and, for the null
        // pointer, a request that fails altogether. Each must leave the mark unsaved and open to
        // another try.
        for (const char* reply : {"success=false", "success=", static_cast<const char*>(nullptr)}) {
            const Posted save = lesson.save();
            // No reply has brought a new seed yet, so each repeat carries the token made from the
            // first one.
            QCOMPARE(save["token123"], tokenFrom(TestApp::seed));
            // Leaving is tried while the save is still unanswered, and the activity must stay, or
            // the mark would be lost from view before its fate is known.
            lesson.student.leave(kind);
            QVERIFY(app.shows(traits(kind).panel));

            reply ? save.replyRaw(reply) : save.fail();
            app.wait(1500ms);
            QVERIFY(app.shows("connectionerror") && !app.shows("nextqu"));
            // Where there is a Mark button, it comes back and sends the same answer again. The
            // other kinds are marked by the answer itself, so the student has to give it anew.
            if (app.shows("markit"))
                app.tap("markit");
            else
                lesson.student.answer(kind, lesson.first, true);
        }

        // The last turn of the loop has sent this fourth save, which must be as complete as the
        // first.
        const Posted save = lesson.save();
        QCOMPARE(namesOf(save).join(u' '), "userid schoolid questiontosave jsonfeed " + lastFields);
        QCOMPARE(save["questiontosave"], QString::number(kindNumber));
        QCOMPARE(save["activitynum"], ids.first());
        QCOMPARE(save["scoring"], scoring);
        save.reply("success", "next");
        // Once the save is accepted, leaving works, and the tile must show the new mark, such as "
        // - 10 / " for Sort it.
        lesson.student.leave(kind);
        QVERIFY(app.text(tileOf(kind) + "/keytitle").contains(" - " + scoring + " / "));
    }

    void aWrongAnswerWaitsForNext_data() { addKindsThatCanBeGotWrong(); }
    void aWrongAnswerWaitsForNext()
    {
        QFETCH(int, kindNumber);
        QFETCH(QStringList, ids);
        QFETCH(Pointer, pointer);
        const auto kind = static_cast<ActivityKind>(kindNumber);
        Lesson lesson(kind, ids, {}, pointer);
        lesson.student.answer(kind, lesson.first, false);
        const Posted save = lesson.save();
        // In Sort it some cards may be right by chance of the wrong answer given, so any mark
        // short of the full 10 will do. The other kinds give 0.
        QVERIFY(kind == ActivityKind::SortIt ? save["scoring"] != "10" : save["scoring"] == "0");
        save.reply("success", "next");
        // Three seconds is well past the one second after which a right answer moves on by itself,
        // so a wrong one that did the same would be caught.
        lesson.app.wait(3s);
        QVERIFY(lesson.app.shows("nextqu") && !lesson.app.shows("markit"));
        lesson.app.screenshot(QTest::currentDataTag() + QString("-3-wrong"));
        if (kind == ActivityKind::Matching)
            QCOMPARE(lesson.app.rowFrames("matching"), QList({4, 6}));
    }

    void theNextRoundHoldsWhatWasWrong()
    {
        // Progress that this activity has no use for: a bare number, and an entry whose data is an
        // object and not an array. Neither may be lost or rewritten when the app saves.
        const QString foreign = R"({"z":1,"topic":"Other","data":{"0":{"score":"3"}}})";
        Lesson lesson(ActivityKind::TrueOrFalse, {"1", "2"},
                      {{"datajson2", "[7," + foreign + "]"}});
        TestApp& app = lesson.app;
        QCOMPARE(app.text("questionprogress"), "Question 1 of 2");
        // Statement 1 is got wrong on purpose, so that it alone has the lowest score when the next
        // round is made.
        lesson.student.answer(lesson.kind, lesson.first, false);
        lesson.accept();
        app.tap("nextqu");
        QCOMPARE(app.text("questionprogress"), "Question 2 of 2");

        lesson.student.answer(lesson.kind, recordOf(lesson.kind, "2"), true);
        const Posted save = lesson.save();
        // The seed now comes from the reply to the first save.
        QCOMPARE(save["token123"], tokenFrom("next"));
        // The foreign entries must come first, character for character, with the new topic's entry
        // after them.
        QVERIFY(save["jsonfeed"].startsWith("[7," + foreign + ",{\"topic\":"));
        save.reply("success", "third");
        // The move onward comes a second after the reply. At 999ms the old question must still
        // stand, and the next wait() takes the time past the limit.
        app.wait(999ms);
        QCOMPARE(app.text("questionprogress"), "Question 2 of 2");
        app.wait();
        // Record 2 now scores 1 and record 1 still 0, so the new round holds record 1 alone.
        QCOMPARE(app.text("questionprogress"), "Question 1 of 1");
        QCOMPARE(app.text("trueorfalse/statement"), lesson.first.key);
        app.screenshot("greatjob");

        // The button lies under the great-job card, and a tap there must not reach it. Both
        // earlier saves have been taken, so an answer let through would show on the network.
        app.tap("trueorfalse/truebutton");
        QVERIFY(app.network.isEmpty());
        app.tap("greatjob/submitbutton");
        QVERIFY(!app.shows("greatjob") && !app.shows("fadedbackground"));
    }

    void leavingCancelsTheAdvanceAndTheAnswerControls()
    {
        Lesson lesson(ActivityKind::TrueOrFalse, {"1"});
        TestApp& app = lesson.app;
        lesson.student.answer(lesson.kind, lesson.first, true);
        // No time passes after the reply, so the move onward is still pending when Back is tapped.
        // The 3s that follow would let it run, and bring up the great-job card, if leaving did not
        // cancel it.
        lesson.accept(0ms);
        app.tap("trueorfalse/backtomenu", 3s);
        QVERIFY(app.shows("activityselection") && !app.shows("greatjob"));
        QCOMPARE(app.frame(tileOf(lesson.kind)), 4);

        lesson.student.openActivity(lesson.kind);
        // 20ms leaves the panel still on its way out, with its buttons in reach. An answer tapped
        // now must send nothing.
        app.tap("trueorfalse/backtomenu", 20ms);
        app.tap("trueorfalse/truebutton");
        QVERIFY(app.network.isEmpty());
    }

    void theChooserOffersOnlyWhatCanBePlayed()
    {
        const BankRecord& record = recordOf(ActivityKind::SortIt, "1");
        // The one record switched on has a score that is no number, so it earns no place in a
        // round, and the round is empty.
        const QString unscored = QString(R"([{"topic":"%1","data":[{"title":"%2","score":"x"}]}])")
                                     .arg(record.topic, record.key);
        Lesson lesson(ActivityKind::SortIt, {"1"}, {{"datajson1", unscored}, {"matching", "2000"}});
        TestApp& app = lesson.app;
        QVERIFY(app.shows("noactivity") && app.shows("activityselection") && !app.shows("sortit"));
        app.screenshot("chooser-nothing");

        // The list for matching is the bare number 2000 and not an array of titles, so that tile
        // is dimmed, and a tap on it must leave the chooser where it is.
        lesson.student.openActivity(ActivityKind::Matching);
        QCOMPARE(app.item(tileOf(ActivityKind::Matching)).opacity(), 0.2);
        QVERIFY(app.shows("activityselection"));

        app.tap("activityselection/backtomenu");
        QCOMPARE(app.rowTexts("textselection").size(), 12);
        app.screenshot("topics");
        app.tapRow("textselection", "UK Physical Landscapes - Glaciation");
        QCOMPARE(app.frame("activityselection/picture"), 8);
        app.screenshot("chooser-fresh");

        // Back comes too late once a tile has been tapped.
        app.tap(tileOf(ActivityKind::TrueOrFalse), 20ms);
        app.tap("activityselection/backtomenu", 2s);
        QVERIFY(app.shows("trueorfalse") && !app.shows("textselection"));
    }

    void aSequenceInOrderSavesItselfUnderGreatJob()
    {
        Lesson lesson(ActivityKind::Sequencing, {"5"});
        TestApp& app = lesson.app;
        // Nothing has been answered yet: the save taken here was sent by the activity as it
        // opened, as the cards of this record need no moving.
        lesson.accept();
        app.tap("nextqu");
        // The one record comes round again after Next and once more saves itself, now with the
        // great-job card on top.
        lesson.accept();
        lesson.student.leave(lesson.kind);
        // The attempt to leave did nothing, for the card covers the way back until it is
        // dismissed.
        QVERIFY(app.shows("greatjob") && app.shows("sequencing"));
        app.tap("greatjob/submitbutton");

        app.tap("nextqu");
        // With the card gone, the third save is still unanswered, and that alone now keeps the
        // student in. Accepting it lets the next attempt succeed.
        app.tap("greatjob/submitbutton");
        lesson.student.leave(lesson.kind);
        QVERIFY(app.shows("sequencing"));
        lesson.accept();
        lesson.student.leave(lesson.kind);
        QVERIFY(app.shows("activityselection"));
    }

    void onlyATapAnswers_data() { addPointers(); }
    void onlyATapAnswers()
    {
        QFETCH(Pointer, pointer);
        const std::pair<ActivityKind, QStringList> lessons[] = {
            {ActivityKind::MultipleChoice, {"38"}},
            {ActivityKind::Matching, {"42", "43", "44", "45", "46", "47"}}};
        for (const auto& [lessonKind, ids] : lessons) {
            const ActivityKind kind = lessonKind;
            Lesson lesson(kind, ids, {}, pointer);
            TestApp& app = lesson.app;
            // The centre is worked out afresh at each call, since a swipe may have moved the list
            // and its rows.
            const auto option = [&] {
                return app.centre(kind == ActivityKind::Matching
                                      ? app.row("matching", 0)
                                      : app.item("multiplechoice/answer1"));
            };
            // Sideways, up, aslant, and the swipe with which many phones go back.
            const QPointF start = option();
            // The shortest of these is 20 long and the slanting one about 23. The shaky tap below
            // moves about 6, so the line between a tap and a drag must fall between those lengths.
            const std::pair<QPointF, QPointF> swipes[] = {
                {start, start + QPointF(24, 0)},
                {start, start - QPointF(24, 0)},
                {start, start - QPointF(0, 20)},
                {start, start + QPointF(16, 16)},
                {{start.x() - 150, start.y()}, {start.x() + 130, start.y()}}};
            for (const auto& [from, to] : swipes) {
                app.drag(from, to);
                // These kinds are marked by the tap itself, so a swipe taken for an answer would
                // show at once as a save.
                QVERIFY2(app.network.isEmpty(), qPrintable(QString("%1,%2 to %3,%4")
                                                               .arg(from.x())
                                                               .arg(from.y())
                                                               .arg(to.x())
                                                               .arg(to.y())));
            }
            // A finger that shakes a little still taps.
            app.drag(option(), option() + QPointF(5, -4));
            // Whether the option was right does not matter here. The save shows that it was taken
            // as an answer to the first record.
            QCOMPARE(lesson.save()["activitynum"], ids.first());
        }
    }

    void whereASortCardLooksIsWhereItCounts_data()
    {
        QTest::addColumn<Pointer>("pointer");
        QTest::newRow("mouse") << Pointer::Mouse;
        QTest::newRow("touch") << Pointer::Touch;
    }

    void whereASortCardLooksIsWhereItCounts()
    {
        QFETCH(Pointer, pointer);
        Lesson lesson(ActivityKind::SortIt, {"4"}, {}, pointer);
        TestApp& app = lesson.app;
        const QQuickItem& question = app.item("sortit/question");
        // Position and size are relative to the question, which is the parent of the cards too, so
        // boxes and cards compare directly.
        const auto box = [&](const QString& name) {
            const QQuickItem& item = app.item("sortit/question/" + name);
            return QRectF(item.position(), item.size());
        };
        const QRectF zones[] = {box("zone1"), box("zone2")};
        const QRectF titles[] = {box("group1title"), box("group2title")};
        const QList<QQuickItem*> stack = question.childItems();

        // From the pile to the foot of the lower group, past every edge and nudge.
        const std::array drops{60.0,  160.0, 166.0, 170.0, 175.0, 180.0, 186.0, 200.0, 215.0, 260.0,
                               350.0, 380.0, 400.0, 404.0, 420.0, 440.0, 520.0, 620.0, 700.0};
        int item = 1;
        for (const double drop : drops) {
            lesson.student.sortCard(item, drop);
            // Runs from 1 to 10 and starts over. With 19 drops, cards 1 to 9 are dropped twice and
            // card 10 once, so later drops land among cards already placed.
            item = item % 10 + 1;
            // All visible cards are looked at after each drop, and not just the one dropped, as
            // the others may have been moved to make room.
            for (const QQuickItem* card : stack) {
                if (!card->objectName().startsWith("item") || !card->isVisible())
                    continue;
                const double inset = card->property("inset").toDouble();
                // The item is larger than the card drawn in it: the face begins inset below its
                // top and is thickness high. Testing the whole item would report overlaps that
                // nobody sees.
                const QRectF face(card->x(), card->y() + inset, card->width(),
                                  card->property("thickness").toDouble());
                const int group = sortzones::groupAt(card->y());
                const QString where = QString("%1 at %2 after a drop at %3")
                                          .arg(card->objectName())
                                          .arg(card->y())
                                          .arg(drop);
                // A card in group 0 is on the pile, so it matches neither zone and must touch
                // neither. A card in group 1 or 2 must lie wholly inside its own zone and clear of
                // the other.
                for (int zone = 1; zone <= 2; ++zone) {
                    const QRectF drawn = zones[zone - 1];
                    if (zone == group)
                        QVERIFY2(drawn.top() <= face.top() && face.bottom() <= drawn.bottom(),
                                 qPrintable(where));
                    else
                        QVERIFY2(!drawn.intersects(face), qPrintable(where));
                }
                // A title lies under the cards, and clear of them once they are let go: a card
                // over it would seem to be in its group.
                for (const QRectF& title : titles)
                    QVERIFY2(!title.intersects(face), qPrintable(where));
            }
        }
        for (const QString title : {"group1title", "group2title"}) {
            const QQuickItem& drawn = app.item("sortit/question/" + title);
            for (const QQuickItem* card : stack) {
                if (card->objectName().startsWith("item"))
                    QVERIFY(drawn.z() <= card->z() && stack.indexOf(&drawn) < stack.indexOf(card));
            }
        }
        app.screenshot("sortit-zones");
    }

    void aCardDroppedOutsideTheWindowCanBePickedUpAgain()
    {
        {
            // The inner block ends the first app before the second is built.
            Lesson lesson(ActivityKind::Sequencing, {"1"});
            const QString event = lesson.first["event1"];
            const QQuickItem& card = lesson.student.eventCard(event);
            lesson.app.drag(lesson.app.centre(card), {900, 1200});
            // The drop is far outside the window, yet the card comes to rest at a place where it
            // can be seen and picked up.
            QCOMPARE(card.position(), QPointF(25, 670));
            lesson.app.screenshot("sequencing-3-spare");
            lesson.student.moveEvent(event, 0);
            QCOMPARE(card.property("frame"), 6);
        }
        Lesson lesson(ActivityKind::SortIt, {"4"});
        const QQuickItem& card = lesson.app.item("sortit/question/item8");
        lesson.app.drag(lesson.app.centre(card), {-300, 1200});
        lesson.student.sortCard(8, 360);
        // The card follows the same rule as any other: a drop at 360 is nudged up 30 to 330, give
        // or take 2 for the drag.
        QVERIFY(qAbs(card.y() - 330) < 2);

        // Two drags are not one for each card, and a card on the pile is wrong.
        lesson.app.tap("markit");
        const Posted save = lesson.save();
        QCOMPARE(save["scoretosend"], "0");
        QCOMPARE(save["scoring"], "0");
    }

    /// A student copies a place name from the map with its accents; "%" goes only where a graph
    /// may ask for it.
    void theAnswerBoxTakesAccentsAndTheEvidenceBoxPerCent()
    {
        for (const auto& [kind, id] : {std::pair{ActivityKind::DoItImages, "35"},
                                       std::pair{ActivityKind::DoItEvidence, "13"}}) {
            Lesson lesson(kind, {id}, {}, Pointer::Touch);
            const QString box = traits(kind).panel + "/questions/question1/answerbox";
            // The box turns what is typed into capitals and keeps the accents. The images activity
            // drops the "%", so "5%" becomes "5", while the evidence activity keeps it.
            lesson.app.fill(box, "méga-ciTé 5%");
            const bool evidence = kind == ActivityKind::DoItEvidence;
            QCOMPARE(lesson.app.text(box), evidence ? "MÉGA-CITÉ 5%" : "MÉGA-CITÉ 5");
            if (evidence)
                continue;
            lesson.app.fill(box, "Mégacités");
            lesson.app.tap("markit");
            // The accents must not make the answer wrong.
            QCOMPARE(lesson.app.frame(traits(kind).panel + "/tick1"), tickframe::tick);
            lesson.accept();
        }
    }

    void theAnswerLineShowsAllThatItTakes_data() { addPointers(); }
    /// On a phone, a full line of answer and a page pasted over it are seen whole, whether typed
    /// by keys or by a tap and a paste, before the Mark and after it.
    void theAnswerLineShowsAllThatItTakes()
    {
        QFETCH(Pointer, pointer);
        Lesson lesson(ActivityKind::DoItEvidence, {"18"}, {}, pointer);
        TestApp& app = lesson.app;
        app.stage().window().resize(360, 640);
        app.wait();
        const QString box = "doit2/questions/question1/answerbox";
        const QString line = "A hurricane is what a tropical storm is called in this part.";
        QCOMPARE(line.size(), longestTypedAnswer);

        const QString note = "doit2/questions/question1/answerlinefull";
        // One character short of the limit of 60, the line is not yet full and the note stays
        // away. Of the text typed next, the full stop takes the last place and the rest is
        // refused.
        app.fill(box, line.chopped(1));
        QVERIFY(!app.shows(note));
        app.type(". And more");
        QCOMPARE(app.text(box), line.toUpper());
        QVERIFY(app.shows(note));
        checkAnswerShowsWhole(app, "doit2");
        // A page pasted at the end of the full line changes nothing.
        const QString page = QString("Tropical storm\n").repeated(134);
        QGuiApplication::clipboard()->setText(page);
        QTest::keySequence(&app.stage().window(), QKeySequence::Paste);
        QCOMPARE(app.text(box), line.toUpper());

        app.tap("markit");
        // The full stop that filled the line does not spoil the answer, since marking ignores it.
        QCOMPARE(app.frame("doit2/tick1"), tickframe::tick);
        QVERIFY(!app.shows(note));
        checkAnswerShowsWhole(app, "doit2");
        app.screenshot("doit-full-line-right");
        // A right answer moves on after a second, so this wait brings up question 2 before the box
        // is filled again.
        lesson.accept(1s + TestApp::moment);

        // Pasted over what is there, a page is cut to the line.
        app.fill(box, "Day");
        QTest::keySequence(&app.stage().window(), QKeySequence::SelectAll);
        QTest::keySequence(&app.stage().window(), QKeySequence::Paste);
        // The line breaks go first and the cut comes after. What stays is "TROPICAL STORM" four
        // times, 56 characters, and then "TROP".
        QCOMPARE(app.text(box), page.toUpper().remove(u'\n').first(longestTypedAnswer));
        QVERIFY(app.shows(note));
        checkAnswerShowsWhole(app, "doit2");
        app.screenshot("doit-full-line");
        app.tap("markit");
        QCOMPARE(app.frame("doit2/tick1"), tickframe::cross);
        checkAnswerShowsWhole(app, "doit2");
        app.screenshot("doit-full-line-wrong");
        // The first answer was right and this one wrong, so the score of the item stays at 1.
        QCOMPARE(lesson.save()["scoring"], "1");
    }

    void aWrongFullLineLeavesTheRightAnswerInView_data()
    {
        QTest::addColumn<int>("kindNumber");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Pointer>("pointer");
        // The widest letter fills three lines of the box. Words each a little wider than half a
        // line, which no two can share, fill four.
        const QString wide(longestTypedAnswer, u'W');
        const QString halfLines = QStringList(4, QString(12, u'W')).join(u' ') + " WWWWWWWW";
        QCOMPARE(halfLines.size(), longestTypedAnswer);
        const QSize phone(360, 640);
        // Under the longest question of each kind.
        QTest::newRow("phone-evidence") << 6 << "24" << phone << wide << Pointer::Mouse;
        QTest::newRow("phone-images-by-touch") << 5 << "34" << phone << wide << Pointer::Touch;
        QTest::newRow("phone-four-lines-by-touch")
            << 6 << "24" << phone << halfLines << Pointer::Touch;
        QTest::newRow("desktop-four-lines")
            << 5 << "34" << QSize(1280, 800) << halfLines << Pointer::Mouse;
    }
    /// After a wrong answer as long as the box takes, the right answer below it is seen whole,
    /// above Privacy and Disclaimer and inside the window: the picture gives up the room.
    void aWrongFullLineLeavesTheRightAnswerInView()
    {
        QFETCH(int, kindNumber);
        QFETCH(QString, id);
        QFETCH(QSize, window);
        QFETCH(QString, answer);
        QFETCH(Pointer, pointer);
        const auto kind = static_cast<ActivityKind>(kindNumber);
        Lesson lesson(kind, {id}, {}, pointer);
        TestApp& app = lesson.app;
        // The window gets its size before anything is measured, and the wait lets the layout
        // settle.
        app.stage().window().resize(window);
        app.wait();
        const QString panel = traits(kind).panel;
        const QString question1 = panel + "/questions/question1";
        QQuickItem& picture = app.item(panel + "/imagereference");
        // Where there is room, the picture is shown as large as it is drawn.
        QCOMPARE(picture.size(), QSizeF(450, 300));

        app.fill(question1 + "/answerbox", answer);
        QCOMPARE(app.text(question1 + "/answerbox"), answer);
        // Checked before the Mark and again after it, for the tick or cross and the right answer
        // come in between and take room from the layout.
        checkAnswerShowsWhole(app, panel);
        app.tap("markit");
        QCOMPARE(app.frame(panel + "/tick1"), tickframe::cross);
        QCOMPARE(app.text(question1 + "/rightanswer"), lesson.first["question1a"]);
        checkAnswerShowsWhole(app, panel);
        app.screenshot(QString("doit-wrong-full-line-") + QTest::currentDataTag());

        QQuickItem& verdict = *app.item(question1 + "/rightanswer").parentItem();
        QVERIFY(placeOn(verdict).bottom() <= placeOn(app.item("privacypolicybutton")).top());
        // Here the scene's coordinates are used and not the stage's, because the question is
        // whether the text lies within the window's real pixels.
        const QRectF inWindow = verdict.mapRectToScene(verdict.boundingRect());
        QVERIFY2(QRectF(QPointF(), QSizeF(window)).contains(inWindow),
                 qPrintable(QString("%1, %2 by %3 at %4")
                                .arg(inWindow.x())
                                .arg(inWindow.width())
                                .arg(inWindow.height())
                                .arg(inWindow.y())));
        // It kept its shape, and stays above the question.
        QCOMPARE(picture.width() / picture.height(), 1.5);
        QVERIFY(placeOn(picture).bottom() < placeOn(app.item(question1 + "/question")).top());
        QCOMPARE(lesson.save()["scoring"], "0");
    }

    void aBlankAnswerIsFlaggedForTheRestOfItsItem()
    {
        Lesson lesson(ActivityKind::DoItEvidence, {"11"});
        TestApp& app = lesson.app;
        // Mark is tapped with the box still empty. That counts as an answer: the right one is
        // shown and a save is sent.
        app.tap("markit");
        QCOMPARE(app.text("doit2/questions/question1/rightanswer"), lesson.first["question1a"]);
        lesson.accept();

        // The second half of a double tap on Next does not mark the next question.
        app.tap("nextqu", 150ms);
        app.tap("markit");
        QVERIFY(app.network.isEmpty());

        app.tap("doit2/imagereference");
        // A tap on the picture opens it as a server page, addressed by the number that the bank's
        // picture name stands for and by the student and school. The page has to be closed before
        // question 2 can be answered.
        QCOMPARE(app.webView.page(), QString("%1?image=%2&userid=U42&schoolid=7")
                                         .arg(page::picture)
                                         .arg(*pictureFrame(lesson.first["imagereference"])));
        app.tap("closewebviewview");

        // The blank answer to question 1 earned nothing, so one right answer to question 2 brings
        // the scoring to 1.
        lesson.student.answer(lesson.kind, lesson.first, true, 2);
        const Posted save = lesson.save();
        QCOMPARE(save["scoretosend"], "1");
        QCOMPARE(save["scoring"], "1");
    }
};

// Unlike the tests of the bare rules, these need windows, input events and the clipboard, so a
// full application object is made.
QTEST_MAIN(EnginesTest)
#include "engines_test.moc"
