/*
 * Creates, lists and edits a school's students and gives them new passwords. A search notes, for
 * the caller and each student, the values that it sends out; a later save compares the form with
 * that note, so that only what the teacher altered is written over the account. Whatever changes
 * the values that the app shows must therefore update the note too, as saving and resetting a
 * password do.
 */
#include "server/forms/forms.h"

#include "server/access/passwords.h"
#include "server/calendar.h"
#include "server/storage/listings.h"

namespace orv::server::forms {
namespace {

/// The app sends a leaving year for Years 5 to 13, and for the others the number as typed.
int leavingYearOfNewStudent(const Call& call)
{
    const QDate today = call.today();
    const QString sent = call.fields.raw("yeargroup");
    const int number = sent.toInt();
    // A number above the last year group can only be a leaving year, and is taken if it gives a
    // valid year group today. Anything else, such as "7" or text that toInt turns into 0, is
    // checked below as a year group.
    if (number > lastYearGroup && accountfields::isYearGroup(yearGroupOf(number, today)))
        return number;
    requireField(accountfields::yearGroupFault(sent), "yeargroup");
    return leavingYearOf(number, today);
}

// Unlike the fields in takeEdits, these three are written from the form whether or not they differ
// from what was listed.
void takeDetails(Account& student, const Fields& fields)
{
    student.username = fields.text("userid");
    student.classname = fields.text("classname");
    student.adminNumber = fields.text("adminnumber");
}

/// The score boxes may be left empty, which changes nothing.
int pointsOr(int held, const Fields& fields, const char* key)
{
    const QString sent = fields.raw(key);
    requireField(accountfields::pointsFault(sent), key);
    // With 40 held, an empty box gives 40 and "0" gives 0, so a score is reset only by typing the
    // zero.
    return sent.isEmpty() ? held : sent.toInt();
}

// With no note to go by, the account as it stands serves as the listing, so saveStudent must call
// this before it alters the student.
Listing lastListed(const Call& call, Sql& sql, const Account& student)
{
    return listings::last(sql, call.caller.id, student.id)
        .value_or(Listing::of(student, call.today()));
}

/// Takes only what the teacher has changed, since the student may have changed the rest.
void takeEdits(Account& student, const Listing& listed, const Listing& sent, QDate today)
{
    if (sent.email != listed.email)
        student.email = sent.email;
    // Say 50 was listed and the student has since reached 60. A form that still says 50 leaves the
    // 60 alone, while one that says 55 replaces it. The week is set along with the points, since
    // they count for that week.
    if (sent.currentPoints != listed.currentPoints) {
        student.weekPoints = sent.currentPoints;
        student.week = weekOf(today);
    }
    if (sent.totalPoints != listed.totalPoints)
        student.totalPoints = sent.totalPoints;
}

void changePassword(const Call& call, Sql& sql, Account& student, const QString& password)
{
    student.password = storedPassword(call.services.vault, false, password);
    updateAndSignOut(sql, student);
    // Guesses at the old password must not hold up the new one. The key is made from the user id
    // that the student has by now, which in saveStudent is the one just taken from the form.
    call.services.throttle.forgiveEverywhere(Throttle::key(student.school, student.username),
                                             call.now);
}

} // namespace

QString createStudent(Call& call)
{
    // The reply is the only place where the password goes out as plain text; the account gets its
    // stored form. If the write throws, no password is returned.
    const QString password = newPassword(studentPasswordLength);
    Account student{.school = call.caller.school,
                    .password = storedPassword(call.services.vault, false, password),
                    .email = call.fields.text("email"),
                    .leavingYear = leavingYearOfNewStudent(call)};
    takeDetails(student, call.fields);
    call.write([&](Sql& sql) { accounts::add(sql, student); });
    return password;
}

QString searchStudents(Call& call)
{
    const QString wanted = call.fields.text("searchname");
    // A search is a write because it notes a listing for each student it returns.
    const std::vector<Account> students = call.write([&](Sql& sql) {
        std::vector<Account> matches = accounts::students(sql, call.caller.school);
        // EMPTY asks for all students of the school. Other text must occur in the user id with the
        // same capitals: "ann" finds "joanna" but not "Ann".
        if (wanted != "EMPTY")
            std::erase_if(matches,
                          [&](const Account& each) { return !each.username.contains(wanted); });
        for (const Account& student : matches)
            listings::note(sql, call.caller.id, student.id, Listing::of(student, call.today()));
        return matches;
    });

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
    const Vault& vault = call.services.vault;
    const QString password = call.fields.text("passwordid");
    requireField(accountfields::yearGroupFault(call.fields.raw("yeargroup")), "yeargroup");
    call.write([&](Sql& sql) {
        Account student = accounts::student(sql, call.caller.school, call.fields.id("idvalue"));
        const Listing listed = lastListed(call, sql, student);
        // The form sends back the password that it was given, which may be older than the rules.
        const bool samePassword = isStudentPassword(vault, listed.password, password)
                                  || isPasswordOf(vault, student, password);
        if (!samePassword)
            requireField(accountfields::chosenPasswordFault(password), "passwordid");
        // One stored before the rules is kept as it is, and never refused for what it holds.
        const Listing sent{
            samePassword ? vault.seal(password) : storedPassword(vault, false, password),
            call.fields.text("email"), pointsOr(listed.currentPoints, call.fields, "currentscore"),
            pointsOr(listed.totalPoints, call.fields, "totalscore")};
        takeDetails(student, call.fields);
        student.leavingYear = call.year().leavingYear;
        takeEdits(student, listed, sent, call.today());

        // If the form holds the listed password but the student has since chosen another, this
        // still counts as the same password. The account's password is then left untouched, and
        // the student's choice stands.
        if (samePassword)
            accounts::update(sql, student);
        else
            changePassword(call, sql, student, password);
        // Notes what the form holds, not what was stored. If the form says 50 and the account kept
        // 60, noting 60 would make the next unaltered 50 look like an edit.
        listings::note(sql, call.caller.id, student.id, sent);
    });
    return done;
}

QString resetPassword(Call& call)
{
    const QString password = newPassword(studentPasswordLength);
    call.write([&](Sql& sql) {
        Account student = accounts::student(sql, call.caller.school, call.fields.id("idvalue"));
        changePassword(call, sql, student, password);
        // The app puts the new password into its copy of the list, and leaves the rest.
        Listing listed = lastListed(call, sql, student);
        // With the old password left in the note, a form holding this one would match nothing once
        // the student had chosen another, and saving it would overwrite that choice.
        listed.password = student.password;
        listings::note(sql, call.caller.id, student.id, listed);
    });
    return password;
}

} // namespace orv::server::forms
