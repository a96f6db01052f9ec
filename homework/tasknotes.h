#pragma once

#include "common/coursework.h"

#include <QDateTime>

namespace orv {

class LooseValue;

/// A task that Clear last set would take back, and from how many of the chosen students.
struct LastSet
{
    QString name;
    int students = 0;
};

/// Nothing for a reply that is no list.
[[nodiscard]] QList<LastSet> lastSetsOf(const LooseValue& reply);

/// Asked before Clear last set is sent. Empty when none of the students has a task.
[[nodiscard]] QString withdrawalQuestion(const QList<LastSet>& sets);
/// Said once the server has taken it back.
[[nodiscard]] QString withdrawnNote(const QList<LastSet>& sets);
/// Said once Set task is accepted.
[[nodiscard]] QString taskSetNote(const HomeworkTask& task, qsizetype studentCount);

/// A task that a teacher has withdrawn from the student, as the server names it.
struct Withdrawal
{
    QString name;
    QDateTime at;
};

/// Those that the server has not told the student of before. Nothing for a reply that is no list.
[[nodiscard]] QList<Withdrawal> withdrawalsOf(const LooseValue& reply);
/// Said on the tasks menu, once. `stillSet` is whether a task is still set for the student.
[[nodiscard]] QString withdrawalsNote(const QList<Withdrawal>& withdrawals, bool stillSet);

/// Whether a task of `ran` is missing from `stillSet`, the student's tasks as they now stand. A
/// server that does not name its tasks never tells of one.
[[nodiscard]] bool anyWithdrawn(const HomeworkTask& ran, const HomeworkTask& stillSet);

} // namespace orv
