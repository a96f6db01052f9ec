#include "classes/studentaccountrecord.h"

#include "common/loosevalue.h"

namespace orv {

std::optional<std::vector<StudentAccountRecord>> readStudents(const QString& json)
{
    const LooseValue reply = LooseValue::parse(json);
    if (!reply.isArray())
        return std::nullopt;

    std::vector<StudentAccountRecord> students;
    for (const LooseValue& student : reply.elements()) {
        students.push_back({.id = student["id"].text(),
                            .details = {.userid = student["name"].text(),
                                        .classname = student["classname"].text(),
                                        .email = student["email"].text(),
                                        .adminnumber = student["alteruserid"].text(),
                                        .yeargroup = student["yeargroup"].text()},
                            .password = student["password"].text(),
                            .currentscore = student["currentscore"].text(),
                            .totalscore = student["totalscore"].text(),
                            .mayReset = student["updated"].number() == 1});
    }
    return students;
}

} // namespace orv
