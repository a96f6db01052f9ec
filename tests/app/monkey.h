#pragma once

#include "tests/app/unrulyserver.h"
#include "tests/support/testapp.h"

namespace orv::test {

/// Taps, drags, types and waits at random, while an UnrulyServer answers late and in any order.
/// The same seed gives the same run.
class Monkey
{
public:
    explicit Monkey(quint32 seed);
    ~Monkey();

    void act();

    /// Lets every request end and every slide finish.
    void settle();
    /// The screens that are on the stage.
    [[nodiscard]] QStringList screensInView();
    /// Takes each screen's way out in turn. False unless that leads to the menu or to sign-in.
    [[nodiscard]] bool findsTheWayBack();

    /// The last actions, for the message of a failure.
    [[nodiscard]] QString trail() const { return m_trail.join(u'\n'); }

    TestApp app;

private:
    void tapAControl();
    void dragSomething();
    void typeSomething();
    void answerSomething();
    void tapAt(QPointF point, const QString& what);

    [[nodiscard]] QList<QQuickItem*> controls();
    [[nodiscard]] bool isUsable(const QString& path);
    [[nodiscard]] QPointF anywhere();
    [[nodiscard]] bool chance(int percent) { return m_random.bounded(100) < percent; }
    void note(const QString& action);

    QRandomGenerator m_random;
    UnrulyServer m_server;
    std::vector<Posted> m_unanswered;
    QHash<QString, int> m_taps;
    QStringList m_trail;
};

} // namespace orv::test
