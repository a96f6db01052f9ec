/*
 * Reports homework in three ways: the last task of each student in a group, all the group's tasks,
 * and the caller's own. An Attempt reads what one student did of one task, and Totals adds
 * attempts up for a task, a student or the group. Marks stand in the order of the task's items, so
 * the same index serves both. A task's own totals count each attempt, while allTaskResults and
 * ownTaskResults leave a task withdrawn unfinished out of a student's totals.
 */
#include "server/reports/reports.h"

#include "bank/bankrecord.h"
#include "server/storage/markbook.h"
#include "server/storage/tasks.h"

#include <map>

namespace orv::server::reports {
namespace {

constexpr char countingNote[] =
    "A task counts the latest answer to each of its questions given after it was set. A task "
    "withdrawn before a student finished it keeps the marks that it earned, but their totals do "
    "not count it.";

/// What one student has done of one task.
struct Attempt
{
    // The tally covers answered questions alone. With two of five answered, 3 of 4 and 1 of 4, the
    // score is 4 of 8, or 50%, and the other three questions show only in the progress.
    Attempt(Sql& sql, Id student, const Task& task)
        : marks(tasks::marks(sql, student, task))
        , withdrawn(tasks::isWithdrawn(sql, student, task.id))
    {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // Tests whether there is a mark, not its value: a mark of 0 is an answer and counts.
            if (marks[i])
                tally.add(*marks[i], traits(task.items[i].kind).weight);
        }
    }

    [[nodiscard]] bool isDone() const { return tally.answers == std::ssize(marks); }
    [[nodiscard]] QString progress() const
    {
        return outOf(tally.answers, std::ssize(marks)) + (withdrawn ? " · withdrawn" : "");
    }

    std::vector<std::optional<int>> marks;
    bool withdrawn;
    Tally tally;
};

// The first item's topic stands for the whole task, so a task must have at least one item. If the
// bank has no such record, the heading says "Homework".
QString topicOf(const Task& task)
{
    const BankRecord* record = bankRecord(task.items.front().kind, task.items.front().record);
    return record ? record->topic : "Homework";
}

// A question that the bank does not have is named by its record number instead.
QString questionOf(const TaskItem& item)
{
    const BankRecord* record = bankRecord(item.kind, item.record);
    return traits(item.kind).textOptionsLabel + ": "
           + (record ? record->key.trimmed() : QString::number(item.record));
}

Cell markCell(std::optional<int> mark, const TaskItem& item)
{
    // The cast keeps the fraction. Dividing whole numbers would turn 3 of 4 into 0 and colour it
    // wrong.
    return mark ? Cell(*mark, toneOf(double(*mark) / traits(item.kind).weight, Scale::Activities))
                : blankCell();
}

/// The totals of a task, or of a student's tasks, over the attempts that they count.
struct Totals
{
    void add(const Attempt& attempt)
    {
        // `set` counts attempts, not tasks: one task given to 20 students makes 20.
        ++set;
        done += attempt.isDone() ? 1 : 0;
        withdrawn += attempt.withdrawn ? 1 : 0;
        tally += attempt.tally;
    }
    /// A student's own totals leave out a task withdrawn from them before they finished it,
    /// which they can no longer finish.
    void addToDo(const Attempt& attempt)
    {
        // Take a student with one task finished and then withdrawn, one still open and one
        // withdrawn unfinished: `set` is 2, `done` is 1 and `leftOut` is 1, so the report says "1
        // of 2".
        if (attempt.withdrawn && !attempt.isDone())
            ++leftOut;
        else
            add(attempt);
    }
    // Explains a score without answers. "Withdrawn" means that the student had tasks, but all of
    // them were left out.
    [[nodiscard]] const char* whenNoneDone() const
    {
        return set > 0 ? "Not done" : leftOut > 0 ? "Withdrawn" : "No task set";
    }

    [[nodiscard]] QString finished() const { return outOf(done, set); }
    /// " · withdrawn", or " · withdrawn from 2 of 3".
    [[nodiscard]] QString withdrawal() const
    {
        // Must come first: with nothing set, both counts are 0, and the comparison below would
        // call that withdrawn.
        if (withdrawn == 0)
            return {};
        return withdrawn == set ? " · withdrawn" : " · withdrawn from " + outOf(withdrawn, set);
    }

    int set = 0;
    int done = 0;
    int withdrawn = 0;
    int leftOut = 0; ///< withdrawn unfinished, and so not added
    Tally tally;
};

/// The task's students with every mark, and then its questions.
QList<Table> taskTables(Sql& sql, const Task& task, const std::vector<Account>& students,
                        Totals& everyone)
{
    // The heading stays empty until the loop has counted the attempts. The columns for the single
    // questions are added at the end, one for each mark cell put in the rows.
    Table marks{{},
                {{"Student", Column::Label}, {"Answered", Column::Number}, {"Score", Column::Bar}}};
    std::vector<Tally> byItem(task.items.size());
    // Covers this task alone, for its heading, while `everyone` carries on from one task's call to
    // the next.
    Totals own;
    for (const Account& student : students) {
        const Attempt attempt(sql, student.id, task);
        own.add(attempt);
        everyone.add(attempt);
        QList<Cell> row{student.username, attempt.progress(),
                        scoreCell(attempt.tally, Scale::Activities, "Not done")};
        for (std::size_t i = 0; i < byItem.size(); ++i) {
            row << markCell(attempt.marks[i], task.items[i]);
            // Counts the question's score over the students who answered it, so those who skipped
            // it do not lower it.
            if (attempt.marks[i])
                byItem[i].add(*attempt.marks[i], traits(task.items[i].kind).weight);
        }
        marks.rows << row;
    }
    // Each task says its own counts, since a page may show several.
    marks.heading = taskHeading(task) + own.withdrawal() + " · " + own.finished() + " finished"
                    + (own.tally.answers > 0 ? " · " + own.tally.percent() + " average" : "");

    Table questions{"The questions",
                    {{"No.", Column::Label}, {"Question", Column::Prose}, {"Score", Column::Bar}}};
    for (std::size_t i = 0; i < byItem.size(); ++i) {
        const QString label = QString("Q%1").arg(i + 1);
        marks.columns.push_back({label, Column::Mark});
        questions.rows.push_back({label, questionOf(task.items[i]),
                                  scoreCell(byItem[i], Scale::Activities, "Not tried")});
    }
    return {marks, questions};
}

} // namespace

QString taskHeading(const Task& task)
{
    return topicOf(task) + " · set " + dateCell(task.setAt, "").text;
}

Report lastTaskResults(Sql& sql, const Call& call)
{
    const Group group = call.group("chosenyeargroup");
    // The highest task id comes first, and students who share the same last task end up in one
    // table.
    std::map<Id, std::vector<Account>, std::greater<>> byTask;
    Table without{"No task set", {{"Student", Column::Label}, {"Class", Column::Label}}};
    for (const Account& student : accounts::students(sql, group)) {
        // Takes the last id as the student's latest task, so it depends on the order that
        // withResults gives.
        if (const std::vector<Id> own = tasks::withResults(sql, student.id); !own.empty())
            byTask[own.back()].push_back(student);
        else
            without.rows.push_back({student.username, student.classname});
    }

    Report report{.title = "Last homework task",
                  .subject = nameOf(group, call.today()),
                  .note = countingNote};
    Totals totals;
    // The figures are read from `totals` after this loop, since each call adds its task's attempts
    // to them.
    for (const auto& [task, students] : byTask)
        report.tables << taskTables(sql, tasks::withId(sql, task), students, totals);
    // With no tasks at all the table is shown even without rows, so that the report is never left
    // without a table.
    if (!without.rows.isEmpty() || byTask.empty())
        report.tables << without;
    // Over every student's own last task, as the tables below add up to.
    report.figures = {{totals.finished(), "finished their last task"},
                      {totals.tally.percent(), "average score of those tasks"}};
    return report;
}

Report allTaskResults(Sql& sql, const Call& call)
{
    const Group group = call.group("chosenyeargroup");
    Table students{"Students",
                   {{"Student", Column::Label},
                    {"Class", Column::Label},
                    {"Finished", Column::Number},
                    {"Score", Column::Bar}}};
    // Keeps each task beside its totals, so that a task shared by many students is fetched once.
    std::map<Id, std::pair<Task, Totals>, std::greater<>> byTask;
    Totals everyone;
    for (const Account& student : accounts::students(sql, group)) {
        Totals own;
        for (const Id id : tasks::withResults(sql, student.id)) {
            auto& [task, totals] = byTask[id];
            // The first use of an id creates an entry with a blank task, recognised by its id of
            // 0. A stored task must therefore never have the id 0.
            if (task.id == 0)
                task = tasks::withId(sql, id);
            const Attempt attempt(sql, student.id, task);
            // The task counts this attempt whatever happened, but the student and the group may
            // leave it out. The two tables can therefore differ: a task withdrawn unfinished from
            // one of three students is still "of 3" in the list of tasks.
            totals.add(attempt);
            own.addToDo(attempt);
            everyone.addToDo(attempt);
        }
        students.rows.push_back({student.username, student.classname, own.finished(),
                                 scoreCell(own.tally, Scale::Activities, own.whenNoneDone())});
    }

    Table list{"Tasks, newest first",
               {{"Task", Column::Prose}, {"Finished", Column::Number}, {"Score", Column::Bar}},
               "No homework has been set for these students."};
    for (const auto& [id, entry] : byTask) {
        const auto& [task, totals] = entry;
        // A setter of 0 marks an account that is gone, while the name kept with the task is still
        // shown.
        const QString setter = task.setBy + (task.setter == 0 ? " (removed)" : "");
        list.rows.push_back({taskHeading(task) + " by " + setter + totals.withdrawal(),
                             totals.finished(),
                             scoreCell(totals.tally, Scale::Activities, "Not done")});
    }
    return {"All homework tasks",
            nameOf(group, call.today()),
            {{everyone.finished(), "finished"}, {everyone.tally.percent(), "average score"}},
            {list, students},
            countingNote};
}

Report ownTaskResults(Sql& sql, const Call& call)
{
    const Account student = accounts::student(sql, call.caller.school, call.caller.account);
    Report report{
        .title = "Your homework results", .subject = student.username, .note = countingNote};
    const QList<Column> columns{
        {"Question", Column::Prose}, {"Mark", Column::Mark}, {"Max", Column::Number}};
    Totals totals;
    for (const Id id : tasks::withResults(sql, student.id)) {
        const Task task = tasks::withId(sql, id);
        const Attempt attempt(sql, student.id, task);
        totals.addToDo(attempt);
        // Still shown for the marks that it earned, but no longer to be done.
        Table table{taskHeading(task) + (attempt.withdrawn ? " · withdrawn" : ""), columns};
        // Unanswered questions get a row too, with a dash for the mark, so the student sees the
        // whole task.
        for (std::size_t i = 0; i < task.items.size(); ++i) {
            const TaskItem& item = task.items[i];
            table.rows.push_back(
                {questionOf(item), markCell(attempt.marks[i], item), traits(item.kind).weight});
        }
        // Put in front, so the tables run in the opposite order to the ids from withResults.
        report.tables.prepend(table);
    }
    // A table without rows carries the message that there is no homework.
    if (report.tables.isEmpty())
        report.tables.push_back({{}, columns, "You have not been set any homework."});
    report.figures = {{totals.finished(), "finished"}, {totals.tally.percent(), "average score"}};
    return report;
}

} // namespace orv::server::reports
