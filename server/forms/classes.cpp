/*
 * Answers requests for a year's class names, a group's students and two scoreboards, as JSON lists
 * built by jsonList(). Staff choose the group through the request, while a student's scoreboard
 * takes it from their own account. Both scoreboards build their rows on pointsOf(), so a student's
 * points read the same in either.
 */
#include "server/forms/forms.h"

#include "server/storage/progress.h"

namespace orv::server::forms {
namespace {

Members pointsOf(const Account& student, QDate today)
{
    return {{"username", student.username},
            {"score", student.currentPoints(today)},
            {"totalscore", student.totalPoints}};
}

} // namespace

QString classList(Call& call)
{
    const Group year = call.year();
    return jsonList(
        call.read([&](Sql& sql) { return accounts::classes(sql, year.school, year.leavingYear); }),
        [](const QString& name) -> Members {
            return {{"classname", name}};
        });
}

QString studentRegister(Call& call)
{
    return jsonList(call.read([&](Sql& sql) { return accounts::students(sql, call.group()); }),
                    [](const Account& student) -> Members {
                        const QString id = QString::number(student.id);
                        return {{"name", student.username}, {"id", id}, {"qmxid", id}};
                    });
}

QString studentScoreboard(Call& call)
{
    // The class comes from the caller's stored account and not from a request field, so a student
    // sees no class but their own.
    const std::vector<Account> classmates = call.read([&](Sql& sql) {
        const Account self = accounts::student(sql, call.caller.school, call.caller.account);
        return accounts::students(sql, Group{self.school, self.leavingYear, self.classname});
    });
    return jsonList(classmates, [&](const Account& student) {
        Members row = pointsOf(student, call.today());
        row.emplace_back("match", student.id == call.caller.account ? 1 : 0);
        return row;
    });
}

QString staffScoreboard(Call& call)
{
    // The rows are built inside the read, since progress::achievement() needs `sql` once for each
    // student.
    return call.read([&](Sql& sql) {
        return jsonList(accounts::students(sql, call.group()), [&](const Account& student) {
            Members row = pointsOf(student, call.today());
            row.emplace_back("achievementscore", progress::achievement(sql, student.id));
            row.emplace_back("idvalue", QString::number(student.id));
            return row;
        });
    });
}

} // namespace orv::server::forms
