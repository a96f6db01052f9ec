#pragma once

#include "common/activitykind.h"
#include "server/storage/sql.h"

namespace orv::server {

struct TaskItem
{
    ActivityKind kind;
    int record;
};

/// A homework task. It lasts for as long as some student it was set for is on the roll.
struct Task
{
    Id id = 0;
    /// The user id of the member of staff who set it, as it was then, and their account, or 0 once
    /// that has been removed: another may be given the same user id later.
    QString setBy;
    Id setter = 0;
    QDateTime setAt;
    std::vector<TaskItem> items;
};

namespace tasks {

Id set(Sql& sql, const Task& task, const std::vector<Id>& students);
/// The latest task that the student still has: the one that clearLatest() would withdraw.
[[nodiscard]] std::optional<Id> latest(Sql& sql, Id student);
/// Withdraws the latest task that the student still has. It stays in the results, with the marks
/// that it has earned, and the student is to be told of it.
void clearLatest(Sql& sql, Id student, const QDateTime& now);

/// A task withdrawn from a student.
struct Withdrawal
{
    Id task = 0;
    QDateTime at;
};

/// The withdrawals that the student has not been told of, oldest first.
[[nodiscard]] std::vector<Withdrawal> untold(Sql& sql, Id student);
void markTold(Sql& sql, Id student, const std::vector<Withdrawal>& withdrawals);

[[nodiscard]] Task withId(Sql& sql, Id id);
/// The tasks that the student has to do, oldest first.
[[nodiscard]] std::vector<Id> of(Sql& sql, Id student);
/// Those and the withdrawn ones: what the results show. Oldest first.
[[nodiscard]] std::vector<Id> withResults(Sql& sql, Id student);
[[nodiscard]] bool isWithdrawn(Sql& sql, Id student, Id task);

/// Gives the mark to each of the tasks that the student has to do that holds the item. So a task
/// counts only what was answered after it was set and before it was withdrawn.
void recordMark(Sql& sql, Id student, const TaskItem& item, int mark);
/// One for each item of the task; nothing where the student has not answered.
[[nodiscard]] std::vector<std::optional<int>> marks(Sql& sql, Id student, const Task& task);
void clearMarks(Sql& sql, Id school);

} // namespace tasks
} // namespace orv::server
