/*
 * Reads a homework task list out of a reply's JSON and builds the posts that set, look up and
 * clear homework. A task goes out as a JSON array inside one form field, and so do the students it
 * is for.
 */
#include "common/homeworkrequests.h"

#include "common/loosevalue.h"
#include "common/paths.h"
#include "common/sessionstate.h"

namespace orv {

std::optional<HomeworkTask> parseHomeworkTask(const QString& json)
{
    const LooseValue items = LooseValue::parse(json);
    // Unreadable text gives nothing, while a value without elements gives an empty task, so
    // callers can tell a failed read from no homework.
    if (items.isMissing())
        return std::nullopt;
    HomeworkTask task;
    for (const LooseValue& item : items.elements())
        task.append({item["activity"].text(), item["id"].text(), item["task"].text()});
    return task;
}

} // namespace orv

namespace orv::request {
namespace {

// Shared by lastSetHomework() and clearHomework(), so that both name the students in the same way
// and differ only in their path.
FormRequest toStudents(const char* path, const SessionState& session, const LooseValue& students)
{
    return {path,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"studentarray", students.toJson()}}};
}

} // namespace

FormRequest setHomework(const SessionState& session, const HomeworkTask& task,
                        const LooseValue& students, const QString& yeargroup,
                        const QString& classname)
{
    // Only activity and id are sent. The item's task name comes from the server and is dropped
    // here, so a list that was read can be passed in as it is.
    std::vector<LooseValue> items;
    for (const HomeworkTaskItem& item : task)
        items.push_back(LooseValue::object({{"activity", item.activity}, {"id", item.id}}));
    return {path::setHomework,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"homeworkarray", LooseValue::array(items).toJson()},
             {"studentarray", students.toJson()},
             {"yeargroup", yeargroup},
             {"classname", classname}}};
}

FormRequest lastSetHomework(const SessionState& session, const LooseValue& students)
{
    return toStudents(path::lastSetHomework, session, students);
}

FormRequest clearHomework(const SessionState& session, const LooseValue& students)
{
    return toStudents(path::clearHomework, session, students);
}

// There is no student array: userid alone tells whose homework is asked for.
FormRequest currentHomework(const SessionState& session)
{
    return {path::currentHomework, {{"schoolid", session.schoolid}, {"userid", session.userid}}};
}

} // namespace orv::request
