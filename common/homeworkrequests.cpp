#include "common/homeworkrequests.h"

#include "common/loosevalue.h"
#include "common/paths.h"
#include "common/sessionstate.h"

namespace orv::request {

FormRequest setHomework(const SessionState& session, const HomeworkTask& task,
                        const LooseValue& students, const QString& yeargroup,
                        const QString& classname)
{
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

FormRequest clearHomework(const SessionState& session, const LooseValue& students)
{
    return {path::clearHomework,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"studentarray", students.toJson()}}};
}

} // namespace orv::request
