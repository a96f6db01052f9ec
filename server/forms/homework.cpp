#include "server/forms/forms.h"

#include "server/storage/tasks.h"

#include <set>

namespace orv::server::forms {
namespace {

constexpr std::size_t mostItems = 1000;

std::vector<TaskItem> readItems(const Call& call)
{
    std::vector<TaskItem> items;
    for (const LooseValue& item : jsonElements(call, "homeworkarray")) {
        items.push_back({found(kindLabelled(&KindTraits::homeworkLabel, textOf(item["activity"])),
                               "A homework item names no kind."),
                         textOf(item["id"]).toInt()});
        require(items.back().record > 0, "A homework item names no record.");
    }
    require(!items.empty() && items.size() <= mostItems, "A task has no items, or too many.");
    return items;
}

/// Each once. One id that is not a student of the caller's school refuses them all.
std::vector<Id> readStudents(const Call& call, Sql& sql)
{
    std::set<Id> students;
    for (const LooseValue& id : jsonElements(call, "studentarray"))
        students.insert(accounts::student(sql, call.caller.school, textOf(id).toLongLong()).id);
    require(!students.empty(), "No student is chosen.");
    return {students.begin(), students.end()};
}

} // namespace

QString setHomework(Call& call)
{
    Task task{.setAt = call.now, .items = readItems(call)};
    call.write([&](Sql& sql) {
        task.setBy = accounts::withId(sql, call.caller.account).value().username;
        tasks::set(sql, task, readStudents(call, sql));
    });
    return done;
}

QString clearHomework(Call& call)
{
    call.write([&](Sql& sql) {
        for (const Id student : readStudents(call, sql))
            tasks::clearLatest(sql, student);
    });
    return done;
}

} // namespace orv::server::forms
