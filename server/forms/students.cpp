#include "server/forms/forms.h"

#include "server/access/passwords.h"
#include "server/calendar.h"

namespace orv::server::forms {
namespace {

constexpr int mostPoints = 999'999'999;

/// The app sends a leaving year for Years 5 to 13, and for the others the number as typed.
int leavingYearOfNewStudent(const Call& call)
{
    const QDate today = call.today();
    const int sent =
        call.fields.number("yeargroup", firstYearGroup, leavingYearOf(firstYearGroup, today));
    if (sent <= lastYearGroup)
        return leavingYearOf(sent, today);
    require(yearGroupOf(sent, today) <= lastYearGroup,
            "That is neither a year group nor a leaving year.");
    return sent;
}

void takeDetails(Account& student, const Fields& fields)
{
    student.username = fields.text("userid");
    student.classname = fields.text("classname");
    student.email = fields.text("email");
    student.adminNumber = fields.text("adminnumber");
}

/// The score boxes may be left empty, which changes nothing.
int pointsOr(int held, const Fields& fields, const QByteArray& key)
{
    return fields.bytes(key).isEmpty() ? held : fields.number(key, 0, mostPoints);
}

void changePassword(const Call& call, Sql& sql, Account& student, const QString& password)
{
    student.password = storedPassword(call.services.vault, false, password);
    updateAndSignOut(sql, student);
    call.services.throttle.forgive(Throttle::key(student.school, student.username));
}

} // namespace

QString createStudent(Call& call)
{
    const QString password = newPassword(studentPasswordLength);
    Account student{.school = call.caller.school,
                    .password = storedPassword(call.services.vault, false, password),
                    .leavingYear = leavingYearOfNewStudent(call)};
    takeDetails(student, call.fields);
    call.write([&](Sql& sql) { accounts::add(sql, student); });
    return password;
}

QString searchStudents(Call& call)
{
    std::vector<Account> students =
        call.read([&](Sql& sql) { return accounts::students(sql, call.caller.school); });
    if (const QString wanted = call.fields.text("searchname"); wanted != "EMPTY")
        std::erase_if(students,
                      [&](const Account& student) { return !student.username.contains(wanted); });

    return jsonList(students, [&](const Account& student) -> Members {
        return {{"id", QString::number(student.id)},
                {"name", student.username},
                {"yeargroup", QString::number(yearGroupOf(student.leavingYear, call.today()))},
                {"classname", student.classname},
                {"password", call.services.vault.open(student.password)},
                {"email", student.email},
                {"alteruserid", student.adminNumber},
                {"tier", ""},
                {"currentscore", QString::number(student.currentPoints(call.today()))},
                {"totalscore", QString::number(student.totalPoints)},
                {"updated", "1"}};
    });
}

QString saveStudent(Call& call)
{
    call.write([&](Sql& sql) {
        Account student = accounts::student(sql, call.caller.school, call.fields.id("idvalue"));
        takeDetails(student, call.fields);
        student.leavingYear = call.year().leavingYear;
        student.weekPoints =
            pointsOr(student.currentPoints(call.today()), call.fields, "currentscore");
        student.week = weekOf(call.today());
        student.totalPoints = pointsOr(student.totalPoints, call.fields, "totalscore");

        if (const QString password = call.fields.text("passwordid");
            isPasswordOf(call.services.vault, student, password))
            accounts::update(sql, student);
        else
            changePassword(call, sql, student, password);
    });
    return done;
}

QString resetPassword(Call& call)
{
    const QString password = newPassword(studentPasswordLength);
    call.write([&](Sql& sql) {
        Account student = accounts::student(sql, call.caller.school, call.fields.id("idvalue"));
        changePassword(call, sql, student, password);
    });
    return password;
}

} // namespace orv::server::forms
