/*
 * Invents one student's past work from a seeded run of random numbers. Ability and effort are
 * drawn once and then steer everything: ability how many marks an answer earns, effort how much is
 * attempted. As all draws share one generator, adding or moving a call changes the results that
 * follow it.
 */
#include "server/demo/history.h"

#include "bank/bankrecord.h"
#include "server/calendar.h"
#include "server/storage/progress.h"

namespace orv::server {

// Ability falls from 0.45 up to 0.9, and effort from 0.4 up to 0.9.
InventedHistory::InventedHistory(Sql& sql, Account student, quint32 seed, QDateTime now)
    : m_sql(sql)
    , m_student(std::move(student))
    , m_now(std::move(now))
    , m_random(seed)
    , m_ability(0.45 + m_random.bounded(0.45))
    , m_effort(0.4 + m_random.bounded(0.5))
{}

int InventedHistory::markOutOf(int maximum, int question)
{
    // Makes a question equally easy or hard for every student, by -0.25 to 0.25. Question 1 gives
    // 37 % 11 = 4, so -0.05.
    const double ease = (question * 37 % 11 - 5) * 0.05;
    int mark = 0;
    for (int part = 0; part < maximum; ++part)
        mark += chance(m_ability + ease) ? 1 : 0;
    return mark;
}

int InventedHistory::markFor(const TaskItem& item)
{
    // The app saves a sequence only once it is right.
    const int full = traits(item.kind).weight;
    return item.kind == ActivityKind::Sequencing ? full : markOutOf(full, item.record);
}

void InventedHistory::revise(const QStringList& topics)
{
    int answers = 0;
    for (const ActivityKind kind : activityKinds) {
        QStringList opened = topics;
        // Drawn afresh for each kind, so a student may open a topic in one kind and not in
        // another.
        opened.removeIf([&](const QString&) { return !chance(m_effort); });
        MarkBook book(kind);
        for (const BankRecord& record : bankTable(kind)) {
            if (!opened.contains(record.topic))
                continue;
            const bool answered = chance(0.9);
            book.set(record,
                     answered ? markFor({kind, record.activitynum.toInt()}) : neverAttempted);
            answers += answered ? 1 : 0;
        }
        if (!book.isEmpty())
            progress::store(m_sql, m_student.id, kind, StoredProgress(book));
    }

    // Most have signed in this week: on a Wednesday the draw is 0 to 2 days, back to Monday at
    // most. The rest were last here 7 to 29 days ago.
    const int daysAway =
        chance(0.93) ? m_random.bounded(m_now.date().dayOfWeek()) : m_random.bounded(7, 30);
    m_student.lastSignIn = m_now.addDays(-daysAway);
    m_student.signInCount = 2 + answers / 12;
    // The 50 keeps the draw for the week's points valid: even with no answers its upper bound is
    // 50 / 4 = 12, above the lower bound of 5.
    m_student.totalPoints = answers + m_random.bounded(answers + 1) + 50;
    m_student.week = weekOf(m_student.lastSignIn.date());
    m_student.weekPoints = m_random.bounded(5, m_student.totalPoints / 4);
    accounts::update(m_sql, m_student);
}

void InventedHistory::doHomework(const Task& task)
{
    const int length = static_cast<int>(task.items.size());
    // One who stops short of four items does the first 0 to 3.
    const int answered = chance(m_effort + 0.15) ? length : m_random.bounded(length);
    for (const TaskItem& item : std::span(task.items).first(static_cast<std::size_t>(answered)))
        tasks::recordMark(m_sql, m_student.id, item, markFor(item));
}

void InventedHistory::enterMarks(const GapTemplate& sheet)
{
    GapResult result{.savedAt = m_now.addDays(-m_random.bounded(1, 21))};
    for (const GapQuestion& question : sheet.questions)
        result.marks << markOutOf(question.mark, static_cast<int>(result.marks.size()));
    gaps::saveResult(m_sql, m_student.id, sheet.id, result);
}

} // namespace orv::server
