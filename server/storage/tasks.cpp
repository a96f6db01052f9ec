/*
 * Stores homework tasks, who has to do them and the marks they earn. set() writes one task row,
 * its numbered items and an assignment for each student. Withdrawing only flags the assignment, so
 * of() and latest() pass over the task while withResults() still lists it. A mark is kept by
 * account, task and item position, and that position is what ties recordMark() to marks().
 */
#include "server/storage/tasks.h"

namespace orv::server::tasks {

// The id comes from the insert, and task.id is not read. The item and assignment rows need that
// id, so the task row goes in first.
Id set(Sql& sql, const Task& task, const std::vector<Id>& students)
{
    const Id id = sql.insert("INSERT INTO tasks (set_by, set_by_account, set_at) VALUES (?, ?, ?)",
                             {task.setBy, task.setter, task.setAt});
    int position = 0;
    // Positions count from 0 in list order: three items get 0, 1 and 2. marks() uses them as
    // indexes, so they must stay without gaps.
    for (const TaskItem& item : task.items)
        sql.run("INSERT INTO task_items VALUES (?, ?, ?, ?)",
                {id, position++, number(item.kind), item.record});
    for (const Id student : students)
        sql.run("INSERT INTO assignments (account, task) VALUES (?, ?)", {student, id});
    return id;
}

// Latest means the highest task id, not the newest set_at. With tasks 3, 5 and 8, of which 8 is
// withdrawn, the result is 5.
std::optional<Id> latest(Sql& sql, Id student)
{
    return sql.one("SELECT task FROM assignments WHERE account = ? AND withdrawn = 0"
                   " ORDER BY task DESC LIMIT 1",
                   {student}, &Row::id);
}

// Each call takes one more task: with 3 and 5 open, the first call withdraws 5 and the second 3.
// Without an open task it does nothing.
void clearLatest(Sql& sql, Id student, const QDateTime& now)
{
    if (const std::optional<Id> task = latest(sql, student))
        sql.run("UPDATE assignments SET withdrawn = 1, withdrawn_at = ?, untold = 1"
                " WHERE account = ? AND task = ?",
                {now, student, *task});
}

std::vector<Withdrawal> untold(Sql& sql, Id student)
{
    return sql.all("SELECT task, withdrawn_at FROM assignments WHERE account = ? AND untold = 1"
                   " ORDER BY withdrawn_at, task",
                   {student}, [](Row& row) {
                       // Braces evaluate from left to right, which must match the order of the
                       // selected columns, as each read moves Row on by one.
                       return Withdrawal{row.id(), row.time()};
                   });
}

// Clears only the withdrawals passed in, so one made since the caller read untold() is still
// reported next time.
void markTold(Sql& sql, Id student, const std::vector<Withdrawal>& withdrawals)
{
    for (const Withdrawal& withdrawal : withdrawals)
        sql.run("UPDATE assignments SET untold = 0 WHERE account = ? AND task = ?",
                {student, withdrawal.task});
}

// The task must exist: value() throws when the query finds no row.
Task withId(Sql& sql, Id id)
{
    Task task = sql.one("SELECT id, set_by, set_by_account, set_at FROM tasks WHERE id = ?", {id},
                        [](Row& row) {
                            // NULL, once the account has gone, reads as 0.
                            return Task{row.id(), row.text(), row.id(), row.time(), {}};
                        })
                    .value();
    task.items = sql.all("SELECT kind, record FROM task_items WHERE task = ? ORDER BY position",
                         {id}, [](Row& row) {
                             return TaskItem{kindNumbered(row.number()).value(), row.number()};
                         });
    return task;
}

std::vector<Id> of(Sql& sql, Id student)
{
    return sql.all("SELECT task FROM assignments WHERE account = ? AND withdrawn = 0 ORDER BY task",
                   {student}, &Row::id);
}

std::vector<Id> withResults(Sql& sql, Id student)
{
    return sql.all("SELECT task FROM assignments WHERE account = ? ORDER BY task", {student},
                   &Row::id);
}

// A student who was never given the task counts as not withdrawn.
bool isWithdrawn(Sql& sql, Id student, Id task)
{
    return sql.one("SELECT withdrawn FROM assignments WHERE account = ? AND task = ?",
                   {student, task}, &Row::number)
               .value_or(0)
           == 1;
}

// One statement marks every open task that holds the item. If it is at position 0 of task 4 and
// position 2 of task 7, two rows are written; if no open task holds it, none is.
void recordMark(Sql& sql, Id student, const TaskItem& item, int mark)
{
    sql.run("REPLACE INTO task_marks SELECT account, task, position, ? FROM assignments"
            " JOIN task_items USING (task)"
            " WHERE account = ? AND withdrawn = 0 AND kind = ? AND record = ?",
            {mark, student, number(item.kind), item.record});
}

// The task must come with its items, as their number sizes the result. With three items and a mark
// of 5 at position 1, it returns nothing, 5, nothing. A stored position beyond the items makes
// at() throw.
std::vector<std::optional<int>> marks(Sql& sql, Id student, const Task& task)
{
    std::vector<std::optional<int>> marks(task.items.size());
    sql.each("SELECT position, mark FROM task_marks WHERE account = ? AND task = ?",
             {student, task.id}, [&](Row& row) {
                 const auto position = static_cast<std::size_t>(row.number());
                 marks.at(position) = row.number();
             });
    return marks;
}

// Removes marks alone, those of withdrawn tasks included; the tasks and assignments stay.
void clearMarks(Sql& sql, Id school)
{
    sql.run("DELETE FROM task_marks WHERE account IN (SELECT id FROM accounts WHERE school = ?)",
            {school});
}

} // namespace orv::server::tasks
