/*
 * Sets homework for chosen students, previews and withdraws their latest tasks, and gives a
 * student their current lists. Staff requests carry JSON arrays that readItems() and
 * readStudents() turn into checked values, refusing the whole request at the first bad element.
 * lastSetHomework() and clearHomework() read the same student field, so a teacher can confirm what
 * the second would withdraw. For the student, currentHomework() joins homeworkLists() with news of
 * withdrawn tasks, then marks that news as told.
 */
#include "server/forms/forms.h"

#include "server/reports/reports.h"
#include "server/storage/markbook.h"
#include "server/storage/tasks.h"

#include <map>
#include <set>

namespace orv::server::forms {
namespace {

constexpr std::size_t mostItems = 1000;

std::vector<TaskItem> readItems(const Call& call)
{
    // An id that is not a number becomes 0 through toInt(), and the record lookup then decides
    // whether the item stands.
    std::vector<TaskItem> items;
    for (const LooseValue& item : jsonElements(call, "homeworkarray")) {
        items.push_back({found(kindLabelled(&KindTraits::homeworkLabel, textOf(item["activity"])),
                               "A homework item names no kind."),
                         textOf(item["id"]).toInt()});
        // Each item is one of the app's own records, which a student's device opens by its id.
        require(bankRecord(items.back().kind, items.back().record) != nullptr,
                "A homework item names no record.");
    }
    require(!items.empty() && items.size() <= mostItems, "A task has no items, or too many.");
    return items;
}

/// Each once. One id that is not a student of the caller's school refuses them all.
std::vector<Id> readStudents(const Call& call, Sql& sql)
{
    // The set drops repeats and sorts: ids 7, 3, 7 come back as 3, 7, so a student sent twice is
    // handled once.
    std::set<Id> students;
    for (const LooseValue& id : jsonElements(call, "studentarray"))
        students.insert(accounts::student(sql, call.caller.school, textOf(id).toLongLong()).id);
    require(!students.empty(), "No student is chosen.");
    return {students.begin(), students.end()};
}

/// Each item names its task, so that the app can tell when one of them is withdrawn.
QString listOf(const std::vector<std::pair<Id, TaskItem>>& items)
{
    if (items.empty())
        return none;
    return jsonList(items, [](const std::pair<Id, TaskItem>& item) -> Members {
        const auto& [task, each] = item;
        return {{"activity", traits(each.kind).homeworkLabel},
                {"id", QString::number(each.record)},
                {"task", QString::number(task)}};
    });
}

} // namespace

// `latest` is emptied for each task and so ends up holding the last one that tasks::of() gives.
// With task 4 of two items followed by task 9 of one, `homework` has one item and `homeworkall`
// three.
Members homeworkLists(Sql& sql, Id student)
{
    std::vector<std::pair<Id, TaskItem>> latest;
    std::vector<std::pair<Id, TaskItem>> all;
    for (const Id task : tasks::of(sql, student)) {
        latest.clear();
        for (const TaskItem& item : tasks::withId(sql, task).items)
            latest.emplace_back(task, item);
        all.insert(all.end(), latest.begin(), latest.end());
    }
    return {{"homework", listOf(latest)}, {"homeworkall", listOf(all)}};
}

QString currentHomework(Call& call)
{
    const Id student = call.caller.account;
    // Kept outside the read so that the write below marks just the withdrawals in this reply; one
    // made in between stays untold until the next request.
    std::vector<tasks::Withdrawal> untold;
    Members reply = call.read([&](Sql& sql) {
        untold = tasks::untold(sql, student);
        // Named as the results pages name them, so that the student can find their marks there.
        std::vector<LooseValue> withdrawn;
        withdrawn.reserve(untold.size());
        for (const tasks::Withdrawal& withdrawal : untold)
            withdrawn.push_back(LooseValue::object(
                {{"name", reports::taskHeading(tasks::withId(sql, withdrawal.task))},
                 {"at", withdrawal.at.toUTC().toString(Qt::ISODate)}}));
        Members lists = homeworkLists(sql, student);
        lists.emplace_back("withdrawn", LooseValue::array(withdrawn));
        return lists;
    });
    // Told once, on whichever device asks first.
    if (!untold.empty())
        call.write([&](Sql& sql) { tasks::markTold(sql, student, untold); });
    return LooseValue::object(reply).toJson();
}

QString setHomework(Call& call)
{
    Task task{.setAt = call.now, .items = readItems(call)};
    call.write([&](Sql& sql) {
        task.setBy = accounts::withId(sql, call.caller.account).value().username;
        task.setter = call.caller.account;
        tasks::set(sql, task, readStudents(call, sql));
    });
    return done;
}

QString lastSetHomework(Call& call)
{
    return call.read([&](Sql& sql) {
        // Counts students by their latest task, highest task id first. If three students' latest
        // tasks are 9, 4 and 9, the reply gives task 9 with 2 students, then task 4 with 1.
        // Students with no task are left out.
        std::map<Id, int, std::greater<>> students;
        for (const Id student : readStudents(call, sql)) {
            if (const std::optional<Id> task = tasks::latest(sql, student))
                ++students[*task];
        }
        return jsonList(students, [&](const std::pair<const Id, int>& task) -> Members {
            return {{"name", reports::taskHeading(tasks::withId(sql, task.first))},
                    {"students", task.second}};
        });
    });
}

QString clearHomework(Call& call)
{
    // The student list is read in full before the first task is cleared, and all of it is one
    // write. Each student loses their own latest task, which need not be the same one for all.
    call.write([&](Sql& sql) {
        for (const Id student : readStudents(call, sql))
            tasks::clearLatest(sql, student, call.now);
    });
    return done;
}

} // namespace orv::server::forms
