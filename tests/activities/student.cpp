/*
 * Drives the app's activity screens through TestApp by tapping, filling and dragging items that it
 * finds by name. Each step expects its screen to be showing already: a topic is opened, then an
 * activity, then its questions are answered, and leaving goes through that activity's own panel.
 * Answering turns a bank record into gestures, so the record passed in must be the one on show.
 * Sorting and sequencing meet in dragCard, which turns a wanted card position into a pointer
 * movement.
 */
#include "tests/activities/student.h"

#include <algorithm>

namespace orv::test {
namespace {

QString numbered(const QString& stem, qsizetype number)
{
    return stem + QString::number(number);
}

} // namespace

Student::Student(TestApp& app)
    : m_app(app)
{}

void Student::openTopic(const QString& topic)
{
    m_app.tap("takeatest");
    m_app.tapRow("textselection", topic);
}

void Student::openActivity(ActivityKind kind)
{
    m_app.tap(tileOf(kind), 1100ms);
}

void Student::leave(ActivityKind kind)
{
    m_app.tap(traits(kind).panel + "/backtomenu");
}

void Student::answer(ActivityKind kind, const BankRecord& record, bool rightly, int question)
{
    // Takes the first text whose match with the right one equals rightly, so a wrong answer is the
    // first option that differs. Case and spacing are ignored. If none qualifies, the index equals
    // the list's size.
    const auto pick = [rightly](const QStringList& offered, const QString& right) {
        const auto picked = std::ranges::find_if(offered, [&](const QString& text) {
            return (text.simplified().toUpper() == right.simplified().toUpper()) == rightly;
        });
        return static_cast<int>(picked - offered.begin());
    };

    switch (kind) {
    case ActivityKind::SortIt:
        sortAll(record, rightly);
        m_app.tap("markit");
        break;
    case ActivityKind::TrueOrFalse:
        // Comparing with rightly picks the button: a FALSE record answered wrongly gives false ==
        // false, so the true button is tapped.
        m_app.tap((record["trueorfalse"] == "TRUE") == rightly ? "trueorfalse/truebutton"
                                                               : "trueorfalse/falsebutton");
        break;
    case ActivityKind::MultipleChoice: {
        QStringList options;
        for (int box = 1; box <= 4; ++box)
            options.append(m_app.text(numbered("multiplechoice/answer", box) + "/titlebook"));
        m_app.tap(numbered("multiplechoice/answer", pick(options, record["correctanswer"]) + 1));
        break;
    }
    case ActivityKind::Matching:
        m_app.tapRow("matching", pick(m_app.rowTexts("matching"), record["answer"]));
        break;
    case ActivityKind::DoItImages:
    case ActivityKind::DoItEvidence:
        m_app.fill(traits(kind).panel + "/questions/question1/answerbox",
                   rightly ? record[numbered("question", question) + "a"].toLower() : "no idea");
        m_app.tap("markit");
        break;
    case ActivityKind::Sequencing:
        // Events count from 1 and slots from 0, and the first empty event field ends the loop.
        for (int slot = 0; !record[numbered("event", slot + 1)].isEmpty(); ++slot) {
            const QString event = record[numbered("event", slot + 1)];
            if (eventCard(event).property("frame") != rowframe::right)
                moveEvent(event, slot);
        }
        break;
    }
}

void Student::sortCard(int item, double y)
{
    dragCard(m_app.item(numbered("sortit/question/item", item)), y);
}

void Student::moveEvent(const QString& text, int slot)
{
    // Slots lie 60 apart from 70, so slot 2 is at 190.
    dragCard(eventCard(text), 70 + 60 * slot);
}

QQuickItem& Student::eventCard(const QString& text)
{
    const QList<QQuickItem*> cards = m_app.item("sequencing/textselect").parentItem()->childItems();
    const auto card = std::ranges::find_if(
        cards, [&](const QQuickItem* item) { return item->property("text") == text; });
    if (card == cards.end())
        qFatal("No card reads \"%s\"", qPrintable(text));
    return **card;
}

void Student::sortAll(const BankRecord& record, bool rightly)
{
    // Only the top of the pile is sure to be within reach.
    QList<QQuickItem*> topDown = m_app.item("sortit/question").childItems();
    // Qt Quick paints later siblings over earlier ones, so the reversed list starts with the top
    // card.
    std::ranges::reverse(topDown);
    for (const QQuickItem* card : topDown) {
        if (!card->objectName().startsWith("item") || !card->isVisible())
            continue;
        const QString text = card->property("text").toString();
        const auto field = std::ranges::find(record.fields, text, &FormField::value);
        // For a wrong sort, a group1 card whose field ends in "1i" goes to 530 instead of 290.
        const bool misplaced = !rightly && field->name.endsWith("1i");
        dragCard(*card, field->name.startsWith("group1") && !misplaced ? 290 : 530);
    }
}

void Student::dragCard(const QQuickItem& card, double y)
{
    const QPointF from = m_app.centre(card);
    // The y values are in the parent's units and the drag is in the scene's. At scale 0.5, a card
    // at 100 bound for 290 moves the pointer 95.
    m_app.drag(from, from + QPointF(0, (y - card.y()) * card.parentItem()->scale()));
}

QString tileOf(ActivityKind kind)
{
    return numbered("activityselection/activity", number(kind));
}

} // namespace orv::test
