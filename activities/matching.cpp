/*
 * Lets the student pick the answer to a statement from a list, with one tap per attempt.
 * setupquestion() shows the statement over an empty list, ask() fills it, and selectmatchingadd()
 * settles the rows and emits marked. If the save fails, rearm() offers the rows again.
 */
#include "activities/matching.h"

#include "activities/answers.h"
#include "platform/clip.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {

Matching::Matching(const Shell& shell)
    : Engine(shell, ActivityKind::Matching)
    , m_answers(panel()["scrollPaneworm"], &shell.tapGuard)
{
    m_answers.wire([this](int row, const QString& /*part*/) { selectmatchingadd(row); });
}

void Matching::setupquestion(const BankRecord& record)
{
    m_matchingcorrectanswer = record["answer"];
    m_answers.clear();
    panel()["tick1"].setFrame(tickframe::blank);
    panel()["adNumber1"]["definition"].setText(record["statement"]);
}

void Matching::ask(const Asking& asking)
{
    offer(allmatching2answers(asking.round, asking.padding));
}

void Matching::rearm(SaveFault fault)
{
    // The choice is rebuilt from the rows on show: the full list after a right answer, but just
    // the tapped and the correct one after a wrong answer.
    QStringList remaining;
    for (const ListRow& row : m_answers.rows())
        remaining.append(row.text);
    offer(remaining);
    if (fault == SaveFault::ConnectionFailed)
        panel()["tick1"].setFrame(tickframe::blank);
}

void Matching::offer(const QStringList& answers)
{
    QList<ListRow> rows;
    for (const QString& answer : answers)
        rows.append({.text = answer, .frame = rowframe::stripeAt(rows.size() + 1)});
    m_answers.setRows(std::move(rows));
}

void Matching::selectmatchingadd(int tapped)
{
    // Held as a copy, since setRows() below replaces the row that it came from.
    const QString chosen = m_answers.at(tapped).text;
    const bool right = chosen == m_matchingcorrectanswer;
    panel()["tick1"].setFrame(right ? tickframe::tick : tickframe::cross);

    if (right) {
        // Each row is unwired before the mark goes out, so one attempt cannot be marked twice.
        for (int row = 0; row < m_answers.rowCount(); ++row) {
            ListRow settled = m_answers.at(row);
            settled.wired = false;
            m_answers.setRow(row, std::move(settled));
        }
        m_answers.setFrame(tapped, rowframe::right);
    } else {
        m_answers.setRows(
            {{.text = chosen, .frame = rowframe::wrong, .wired = false},
             {.text = m_matchingcorrectanswer, .frame = rowframe::right, .wired = false}});
    }
    emit marked(Mark::outOfOne(right));
}

} // namespace orv
