/*
 * Drives the app under test with random taps, drags, typing and server replies, all drawn from a
 * seeded generator. Each act makes one weighted choice and then lets a random stretch of time
 * pass. Requests move from the app's network into a list of unanswered ones, from which they are
 * answered in random order, so replies can overtake each other. After a run, settling drains those
 * requests, and the way back closes whatever is open until the menu or the sign-in screen is
 * reached.
 */
#include "tests/app/monkey.h"

#include "platform/stage.h"
#include "shell/places.h"

#include <QQuickWindow>

namespace orv::test {
namespace {

void collect(QQuickItem& item, const std::function<bool(const QQuickItem&)>& wanted,
             QList<QQuickItem*>& found)
{
    // A hidden or fully transparent item hides its whole subtree from the search, even children
    // that would pass the test themselves.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    if (wanted(item))
        found.append(&item);
    for (QQuickItem* child : item.childItems())
        collect(*child, wanted, found);
}

bool has(const QQuickItem& item, const char* property)
{
    return item.metaObject()->indexOfProperty(property) >= 0;
}

// Joins the object names from just below the stage down to the item, skipping unnamed ancestors: a
// nobutton inside an unnamed row of logoutoptions gives "logoutoptions/nobutton". Items with equal
// paths share one tap count.
QString pathOf(const QQuickItem* item)
{
    QStringList names;
    for (; item && item->objectName() != u"stage"; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join(u'/');
}

/// Tapped as often as the others, these would end every road before it had gone far.
bool leadsAway(const QQuickItem& control)
{
    // The first group must match the whole path, so "classlists" counts but "classlists/row" does
    // not. The endings match at any depth, and the last group takes in everything beneath the
    // three named items.
    static const QRegularExpression names(
        "^(takeatest|skillsoverview|gapanalysis|scoreboard|editprofile|classlists|classanalysis|"
        "logout|privacypolicybutton|disclaimerbutton)$|backtomenu$|cancelbutton$|"
        "^(classlistmenu|gapanalysissteps|examboardchoice)/");
    return names.match(pathOf(&control)).hasMatch();
}

} // namespace

Monkey::Monkey(quint32 seed)
    : app({.randomSeed = seed})
    , m_random(seed)
    , m_server(m_random)
{}

Monkey::~Monkey()
{
    app.network.takeAll();
}

void Monkey::act()
{
    // Out of 100: 50 tap a control, 4 tap any point, 8 drag, 4 type, 26 answer, and the remaining
    // 8 only wait.
    const int roll = m_random.bounded(100);
    if (roll < 50)
        tapAControl();
    else if (roll < 54)
        tapAt(anywhere(), "anywhere");
    else if (roll < 62)
        dragSomething();
    else if (roll < 66)
        typeSomething();
    else if (roll < 92)
        answerSomething();

    // Much of what it does lands in the middle of a slide.
    const Duration pause(chance(50) ? m_random.bounded(300) : m_random.bounded(1200));
    note(QString("wait %1").arg(pause.count()));
    app.wait(pause);
}

void Monkey::settle()
{
    note("settle");
    // A sequence that is dealt in order saves itself, so an answer can bring a further request.
    do {
        while (!m_unanswered.empty() || !app.network.isEmpty())
            answerSomething();
        // Time has to pass before the outer check, because requests sent on a delay appear only
        // now. The inner loop has already emptied the unanswered list, so checking the network is
        // enough.
        app.wait(5s);
    } while (!app.network.isEmpty());
}

QStringList Monkey::screensInView()
{
    QList<QQuickItem*> screens;
    collect(
        app.item(""),
        [](const QQuickItem& item) {
            return has(item, "shownAt") && item.property("inView").toBool();
        },
        screens);
    QStringList names;
    for (const QQuickItem* screen : screens)
        names.append(screen->objectName());
    return names;
}

bool Monkey::findsTheWayBack()
{
    constexpr int longestWayBack = 30;
    for (int step = 0; step < longestWayBack; ++step) {
        // Order is priority, as the first usable way is taken. The back buttons of the screens are
        // appended last, so whatever lies over a screen is closed first.
        QStringList ways{"closewebviewview",
                         "closewebview2/closewebview",
                         "greatjob/submitbutton",
                         "greatjob2/submitbutton",
                         "newversion/closebutton",
                         "logoutoptions/nobutton",
                         "unsavedmarks/leavebutton",
                         "withdrawtask/nobutton",
                         "homeworknote/okbutton",
                         "cancelbutton",
                         "loginscreenQMX/donthaveonebutton",
                         "forgottenpasswordscreen/closebutton",
                         "nextpreviewquestion/backpreviewtask"};
        const auto usable = [this](const QString& path) { return isUsable(path); };
        const bool covered = std::ranges::any_of(ways, usable);
        // Reaching the menu or the sign-in button counts only when none of the listed ways is
        // usable. The result is still false if a web page is open or the faded background is
        // enabled.
        if (!covered && (isUsable("logout") || isUsable("loginscreen/loginbutton")))
            return !app.webView.address && !app.item("fadedbackground").isEnabled();

        for (const QString& screen : screensInView())
            ways.append(screen + "/backtomenu");
        const auto way = std::ranges::find_if(ways, usable);
        if (way == ways.end())
            return false;
        tapAt(app.centre(app.item(*way)), *way);
        settle();
    }
    return false;
}

void Monkey::tapAControl()
{
    if (app.item("loginscreen").y() == place::signInCard && screensInView().size() == 1
        && !app.webView.address && chance(50)) {
        note("sign in");
        app.submitSignIn({"HILL01", chance(50) ? "AJONES" : "MSMITH", "A1"});
        return;
    }

    QList<QQuickItem*> choices = controls();
    // Controls that lead away go to the front, and the iterator marks the first that stays. If
    // none stays, nothing is erased, so the monkey can still leave a screen that offers only
    // exits.
    const auto stays = std::stable_partition(choices.begin(), choices.end(),
                                             [](QQuickItem* item) { return leadsAway(*item); });
    if (stays != choices.end() && chance(92))
        choices.erase(choices.begin(), stays);
    if (choices.isEmpty())
        return;

    // Of three, the one that it has tapped least, which carries it to the ends of the long roads.
    std::array<const QQuickItem*, 3> candidates{};
    // Drawn with replacement, so a single control can fill all three places. With tap counts 4, 1
    // and 1 the second is chosen, the first of the smallest.
    std::ranges::generate(candidates, [&] { return choices[m_random.bounded(choices.size())]; });
    const QQuickItem& control = **std::ranges::min_element(
        candidates, {}, [this](const QQuickItem* item) { return m_taps.value(pathOf(item)); });
    ++m_taps[pathOf(&control)];
    // Read before the tap, because the click runs the app's handlers, which may remove the
    // control.
    const bool isBox = has(control, "editable");
    tapAt(app.centre(control), pathOf(&control));
    if (isBox)
        typeSomething();
}

void Monkey::dragSomething()
{
    if (app.webView.address)
        return;
    const QList<QQuickItem*> choices = controls();
    const QPointF from =
        choices.isEmpty() ? anywhere() : app.centre(*choices[m_random.bounded(choices.size())]);
    // Some drags end outside the window.
    const QPointF to = anywhere() * 1.2 - QPointF(48, 80);
    // The end point's x runs from -46.8 to 525.6 and its y from -78.8 to 877.6.
    note(QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
    app.drag(from, to, 0ms);
}

void Monkey::typeSomething()
{
    static const QStringList texts{"A1",       "7",    "10", "0", "99999999999999999999999",
                                   "<b>é£% ,", "a@b.c"};
    const QString& text = texts[m_random.bounded(texts.size())];
    note("type " + text);
    // With everything selected the text replaces what is there; otherwise it is added to it.
    if (chance(60))
        QTest::keySequence(&app.stage().window(), QKeySequence::SelectAll);
    app.type(text);

    constexpr std::array keys{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace};
    if (chance(20))
        app.press(keys[m_random.bounded(3U)]);
}

void Monkey::answerSomething()
{
    std::ranges::move(app.network.takeAll(), std::back_inserter(m_unanswered));
    // The callback is cleared before it is called, so a new one set while it runs is not lost.
    if (const FilePicker::Completion pick = std::exchange(app.filePicker.pick, {})) {
        note("pick a file");
        pick(m_server.templateFile());
    } else if (app.webView.address && chance(10)) {
        note("the page fails");
        // Calls a copy, so the handler may replace or clear the stored action while it runs.
        Action(app.webView.failToLoad)();
    } else if (!m_unanswered.empty()) {
        const auto chosen = m_unanswered.begin() + m_random.bounded(qint64(m_unanswered.size()));
        const Posted request = *chosen;
        // Removed before the answer goes out, so the list no longer holds this request whatever
        // the reply sets off.
        m_unanswered.erase(chosen);
        note("answer " + request.path());
        m_server.answer(request);
    }
}

void Monkey::tapAt(QPointF point, const QString& what)
{
    // The stand-in for the web view covers nothing, but the real one would.
    if (app.webView.address && point.y() < place::webBar)
        return;
    note(QString("tap %1 at %2,%3").arg(what).arg(point.x()).arg(point.y()));
    QTest::mouseClick(&app.stage().window(), Qt::LeftButton, {}, point.toPoint());
}

QList<QQuickItem*> Monkey::controls()
{
    // One pixel is cut from each side, and below, the strip above the web bar, matching the taps
    // that tapAt refuses.
    QRectF reach = app.item("").boundingRect().adjusted(1, 1, -1, -1);
    if (app.webView.address)
        reach.setTop(place::webBar);

    QList<QQuickItem*> found;
    collect(
        app.item(""),
        [&](const QQuickItem& item) {
            return (item.property("wired").toBool() || item.property("editable").toBool())
                   && reach.contains(app.centre(item));
        },
        found);
    return found;
}

bool Monkey::isUsable(const QString& path)
{
    return app.shows(path) && app.item(path).property("live").toBool();
}

QPointF Monkey::anywhere()
{
    // Drawn in a statement of its own because the order in which arguments are evaluated is
    // unspecified; two draws in one call could swap x and y between compilers for the same seed.
    const int x = 1 + m_random.bounded(478);
    return QPointF(x, 1 + m_random.bounded(798));
}

void Monkey::note(const QString& action)
{
    constexpr qsizetype longestTrail = 40;
    m_trail.append(action);
    if (m_trail.size() > longestTrail)
        m_trail.removeFirst();
}

} // namespace orv::test
