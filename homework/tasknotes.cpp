/*
 * Words the notes about setting and withdrawing homework, and reads the server lists behind them.
 * The readers skip entries they cannot use, so the notes get only entries with a sensible count,
 * or with a name and a date. No state is kept: when a note is shown, and whether it was shown
 * before, is up to the caller.
 */
#include "homework/tasknotes.h"

#include "common/loosevalue.h"

#include <QCoreApplication>
#include <QSet>

namespace orv {
namespace {

/// More than any school holds; a count above it is nonsense.
constexpr double maxStudents = 1e6;

// These are free functions without a QObject's tr(), so the translation context is named here.
QString tr(const char* text)
{
    return QCoreApplication::translate("TaskNotes", text);
}

// Only a count of exactly 1 takes the singular, which has no place for a number; 0 gives "0
// students".
QString counted(qsizetype count, const char* one, const char* many)
{
    return count == 1 ? tr(one) : tr(many).arg(count);
}

QString students(qsizetype count)
{
    return counted(count, "1 student", "%1 students");
}

/// "“A” from 3 students and “B” from 1 student".
QString listed(const QList<LastSet>& sets)
{
    QStringList parts;
    for (const LastSet& set : sets)
        parts << tr("“%1” from %2").arg(set.name, students(set.students));
    // The "and" needs two parts. None gives an empty text, one gives itself, and three give "A, B
    // and C".
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return tr("%1 and %2").arg(parts.join(tr(", ")), last);
}

// A task has an item for each question, so the set reduces them to one entry for each task name.
QSet<QString> tasksOf(const HomeworkTask& task)
{
    QSet<QString> tasks;
    for (const HomeworkTaskItem& item : task)
        tasks.insert(item.task);
    return tasks;
}

} // namespace

// The count is tested as a double before it is narrowed to int: 0 and 2000000 drop the entry,
// while 2.7 becomes 2.
QList<LastSet> lastSetsOf(const LooseValue& reply)
{
    QList<LastSet> sets;
    for (const LooseValue& set : reply.elements()) {
        // NaN, for a count that is missing or no number, fails the test too.
        if (const double count = set["students"].number(); count >= 1 && count <= maxStudents)
            sets.append({set["name"].text(), static_cast<int>(count)});
    }
    return sets;
}

QString withdrawalQuestion(const QList<LastSet>& sets)
{
    if (sets.isEmpty())
        return {};
    // Both values go into one arg call, which fills the places in a single pass, so a task name
    // containing "%2" is left as it is.
    return tr("This withdraws %1. The marks already earned on %2 are kept.")
        .arg(listed(sets), sets.size() == 1 ? tr("it") : tr("them"));
}

QString withdrawnNote(const QList<LastSet>& sets)
{
    return tr("Withdrawn: %1. The marks already earned on %2 are kept.")
        .arg(listed(sets), sets.size() == 1 ? tr("it") : tr("them"));
}

QString taskSetNote(const HomeworkTask& task, qsizetype studentCount)
{
    // A list and not a set, to name the activities in the order they were first picked. Five items
    // of two kinds give "5 questions (A, B) set for 3 students."
    QStringList kinds;
    for (const HomeworkTaskItem& item : task) {
        if (!kinds.contains(item.activity))
            kinds << item.activity;
    }
    return tr("%1 (%2) set for %3.")
        .arg(counted(task.size(), "1 question", "%1 questions"), kinds.join(tr(", ")),
             students(studentCount));
}

QList<Withdrawal> withdrawalsOf(const LooseValue& reply)
{
    QList<Withdrawal> withdrawals;
    for (const LooseValue& withdrawal : reply.elements()) {
        // An entry without a name or a readable ISO date is left out, since the note needs both.
        const QDateTime at = QDateTime::fromString(withdrawal["at"].text(), Qt::ISODate);
        if (const QString name = withdrawal["name"].text(); !name.isEmpty() && at.isValid())
            withdrawals.append({name, at});
    }
    return withdrawals;
}

QString withdrawalsNote(const QList<Withdrawal>& withdrawals, bool stillSet)
{
    if (withdrawals.isEmpty())
        return {};
    QStringList parts;
    // Times are shown in the device's own time zone, in the form "3 May at 14:05".
    for (const Withdrawal& withdrawal : withdrawals)
        parts << tr("“%1” on %2")
                     .arg(withdrawal.name,
                          withdrawal.at.toLocalTime().toString(u"d MMMM 'at' HH:mm"));
    const QString last = parts.takeLast();
    const QString named = parts.isEmpty() ? last : tr("%1 and %2").arg(parts.join(tr(", ")), last);
    // The leading space is part of the text because it follows a full stop directly; when nothing
    // is still set, no stray space remains.
    const QString then =
        stillSet ? tr(" Homework task now opens the newest task still set for you.") : QString();
    if (withdrawals.size() == 1)
        return tr("Your teacher withdrew %1, so it is offered no more. Your answers to it still "
                  "count as practice, and its marks stay in Homework results.%2")
            .arg(named, then);
    return tr("Your teacher withdrew %1, so they are offered no more. Your answers to them still "
              "count as practice, and their marks stay in Homework results.%2")
        .arg(named, then);
}

bool anyWithdrawn(const HomeworkTask& ran, const HomeworkTask& stillSet)
{
    // Unnamed tasks are taken out first, as they cannot be matched. If A and B were run and only A
    // is still set, the answer is true; if none had a name, it is false.
    const QSet<QString> named = tasksOf(ran) - QSet<QString>{QString()};
    return !named.isEmpty() && !tasksOf(stillSet).contains(named);
}

} // namespace orv
