/*
 * Drives a Monkey through a long run of random actions and stops at the first state that would
 * trap a user. At regular steps the app is settled and its stage examined, and at wider steps the
 * way back is tried too. A fault ends the run with a screenshot, the trail and the number of the
 * event. A smaller test builds everything under the stage's root.
 */
#include "platform/stage.h"
#include "tests/app/monkey.h"

using namespace orv;
using namespace orv::test;

namespace {

int setting(const char* name, int usual)
{
    // A variable that is set but is not a number counts as 0, not as the usual value.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

bool lieOnEachOther(QStringList screens)
{
    // These two are meant to cover the screen that they were opened from.
    screens.removeOne("forgottenpasswordscreen");
    screens.removeOne("textselection3b");
    return screens.size() > 1;
}

} // namespace

/// ORV_MONKEY_SEED and ORV_MONKEY_EVENTS choose another run, or a longer one.
class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void everyNameThatTheCodeUsesIsOnItsPanel()
    {
        TestApp app;
        app.stage().root().buildAll();
    }

    void noRunOfEventsLeavesTheUserStuck()
    {
        constexpr int eventsBetweenLooks = 50;
        // A multiple of eventsBetweenLooks, because the way back is tried only within a look: at
        // events 200, 400 and so on.
        constexpr int eventsBetweenReturns = 200;
        const int events = setting("ORV_MONKEY_EVENTS", 10000);
        Monkey monkey(static_cast<quint32>(setting("ORV_MONKEY_SEED", 1)));
        QSet<QString> seen;

        for (int event = 1; event <= events; ++event) {
            monkey.act();
            QString fault = QTest::currentTestFailed() ? "a warning" : "";
            if (event % eventsBetweenLooks == 0) {
                monkey.settle();
                if (lieOnEachOther(monkey.screensInView()))
                    fault = "screens lie on each other";
                else if (event % eventsBetweenReturns == 0 && !monkey.findsTheWayBack())
                    fault = "there is no way back";
            }
            // Read after the way back was tried, so a failure there names the screens on which the
            // attempt ended.
            const QStringList screens = monkey.screensInView();
            seen.unite({screens.begin(), screens.end()});
            if (!fault.isEmpty()) {
                monkey.app.screenshot("monkey");
                qInfo("%s", qPrintable(monkey.trail()));
                QFAIL(qPrintable(
                    QString("Event %1 on %2: %3").arg(event).arg(screens.join(u'+'), fault)));
            }
        }

        QStringList screens(seen.begin(), seen.end());
        screens.sort();
        qInfo("Saw %lld screens: %s", screens.size(), qPrintable(screens.join(u' ')));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
