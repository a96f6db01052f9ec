/*
 * Stores staff and students in one table, told apart by its `staff` flag. Whole accounts are read
 * through `selectWhere` and `readAccount`, and are checked by `validate` before `add` or `update`
 * writes them. Points and paced turns have narrower statements of their own, which skip that
 * check. A student may also sit in `deletedClass`: the lists by group and by class leave such
 * students out, and `removeDeletedStudents` deletes their rows. Nothing here opens a transaction,
 * so that is up to the caller.
 */
#include "server/storage/accounts.h"

#include "server/calendar.h"
#include "server/failure.h"
#include "server/names.h"
#include "server/pace.h"

namespace orv::server {

// Nothing resets the points when a week ends. Old ones stay in the row and read as 0 until
// `addPoint` starts the new week.
int Account::currentPoints(QDate today) const
{
    return week == weekOf(today) ? weekPoints : 0;
}

namespace accounts {
namespace {

// The condition becomes part of the SQL text, so it must be fixed text, with a `?` for each value.
std::string selectWhere(std::string_view condition)
{
    return "SELECT id, school, username, staff, password, email, leaving_year, classname, admin_number,"
           " week, week_points, total_points, signin_count, last_signin FROM accounts WHERE "
           + std::string(condition);
}

Account readAccount(Row& row)
{
    // Values in braces are read from left to right, one column each, so this order must match both
    // the column list in `selectWhere` and the fields of `Account`.
    return {row.id(),     row.id(),     row.text(),   row.number() != 0, row.bytes(),
            row.text(),   row.number(), row.text(),   row.text(),        row.id(),
            row.number(), row.number(), row.number(), row.time()};
}

/// An address that is already stored stays acceptable, so that one taken by an earlier, looser
/// check does not stop its owner from signing in.
void validate(Sql& sql, const Account& account, const QString& storedEmail = {})
{
    // Each is named as the forms about a student name it.
    requireField(accountfields::userIdFault(account.username), "userid");
    if (account.email != storedEmail)
        requireField(accountfields::mailAddressFault(account.email), "email");
    // Class and admission number are checked for students only.
    if (!account.staff) {
        requireField(accountfields::classNameFault(account.classname), "classname");
        requireField(accountfields::admissionNumberFault(account.adminNumber), "adminnumber");
    }
    // An account being updated finds itself here, which is no clash. If account 7 holds a user id,
    // saving account 7 with it passes, and saving account 9 with it is refused.
    const std::optional<Account> namesake = named(sql, account.school, account.username);
    if (namesake && namesake->id != account.id)
        throw Refusal("That user id is taken.", "userid");
}

} // namespace

Id add(Sql& sql, const Account& account)
{
    validate(sql, account);
    // Week, points and sign-in columns are not listed, so they start at the table's defaults
    // whatever `account` holds.
    return sql.insert(
        "INSERT INTO accounts (school, username, staff, password, email, leaving_year, classname,"
        " admin_number) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {account.school, account.username, account.staff, account.password, account.email,
         account.leavingYear, account.classname, account.adminNumber});
}

void update(Sql& sql, const Account& account)
{
    validate(sql, account,
             sql.one("SELECT email FROM accounts WHERE id = ?", {account.id}, &Row::text)
                 .value_or(QString()));
    // School and staff flag are not written, so a change to either in `account` has no effect.
    // Points and sign-in data are overwritten, so `account` should be freshly read, or a point
    // added since would be lost.
    sql.run(
        "UPDATE accounts SET username = ?, password = ?, email = ?, leaving_year = ?, classname = ?,"
        " admin_number = ?, week = ?, week_points = ?, total_points = ?, signin_count = ?,"
        " last_signin = ? WHERE id = ?",
        {account.username, account.password, account.email, account.leavingYear, account.classname,
         account.adminNumber, account.week, account.weekPoints, account.totalPoints,
         account.signInCount, account.lastSignIn, account.id});
}

std::optional<Account> withId(Sql& sql, Id id)
{
    return sql.one(selectWhere("id = ?"), {id}, readAccount);
}

std::optional<Account> named(Sql& sql, Id school, const QString& username)
{
    return sql.one(selectWhere("school = ? AND username = ?"), {school, username}, readAccount);
}

// Several accounts may share an address, hence a list. `NOCASE` ignores case for the letters A to
// Z only.
std::vector<Account> withEmail(Sql& sql, Id school, const QString& email)
{
    return sql.all(selectWhere("school = ? AND email = ? COLLATE NOCASE"), {school, email},
                   readAccount);
}

// The school is part of the condition, so an id from another school fails just like one that does
// not exist, and so does the id of a member of staff.
Account student(Sql& sql, Id school, Id id)
{
    return found(
        sql.one(selectWhere("id = ? AND school = ? AND NOT staff"), {id, school}, readAccount),
        "The school has no such student.");
}

// Students in `deletedClass` are included here, unlike in the list for a group.
std::vector<Account> students(Sql& sql, Id school)
{
    return sql.all(selectWhere("school = ? AND NOT staff ORDER BY username"), {school},
                   readAccount);
}

std::vector<Account> students(Sql& sql, const Group& group)
{
    // One statement serves both cases. For a whole year it asks for `classname <>` the deleted
    // class, and for class 10A for `classname =` "10A".
    const bool wholeYear = group.classname == allClasses;
    return sql.all(
        selectWhere(std::string("school = ? AND leaving_year = ? AND NOT staff AND classname ")
                    + (wholeYear ? "<>" : "=") + " ? ORDER BY classname, username"),
        {group.school, group.leavingYear, wholeYear ? deletedClass.toString() : group.classname},
        readAccount);
}

std::vector<QString> classes(Sql& sql, Id school, int leavingYear)
{
    return sql.all("SELECT DISTINCT classname FROM accounts WHERE school = ? AND leaving_year = ?"
                   " AND NOT staff AND classname <> ? ORDER BY classname",
                   {school, leavingYear, deletedClass.toString()}, &Row::text);
}

// Gives the school's code and the user id, as in "code/username". If the account is gone, it gives
// "account 7" for id 7, so the caller still has something to print.
QString describe(Sql& sql, Id account)
{
    return sql
        .one("SELECT s.code || '/' || a.username FROM accounts a JOIN schools s ON s.id = a.school"
             " WHERE a.id = ?",
             {account}, &Row::text)
        .value_or(QString("account %1").arg(account));
}

void removeStaff(Sql& sql, Id school, const QString& username)
{
    const Account account =
        found(named(sql, school, username), "The school has no one with this user id.");
    // `named` finds students as well, so this check is what keeps them from being deleted here.
    require(account.staff, "That user id is a student's: staff remove students in the app.");
    sql.run("DELETE FROM accounts WHERE id = ?", {account.id});
}

bool takeTurn(Sql& sql, Id account, Paced what, const QDateTime& now)
{
    struct Column
    {
        const char* read;
        const char* write;
        const Pace& pace;
    };
    // A `?` cannot stand for a column's name, so each kind of turn has its own pair of statements.
    static const Column points{"SELECT points_due FROM accounts WHERE id = ?",
                               "UPDATE accounts SET points_due = ? WHERE id = ?", pointPace};
    static const Column exportMails{"SELECT export_mails_due FROM accounts WHERE id = ?",
                                    "UPDATE accounts SET export_mails_due = ? WHERE id = ?",
                                    exportMailPace};
    const Column& column = what == Paced::Points ? points : exportMails;

    // An account without a row counts as due at 0. When the turn is refused nothing is written, so
    // asking too early does not push the due time back.
    const std::optional<qint64> due = paced(sql.one(column.read, {account}, &Row::id).value_or(0),
                                            now.toMSecsSinceEpoch(), column.pace);
    if (!due)
        return false;
    sql.run(column.write, {*due, account});
    return true;
}

void addPoint(Sql& sql, Id account, QDate today)
{
    // SQLite works out all the right-hand sides from the old row, so `iif` still sees the old week
    // although the same statement sets it. With 7 points stored for the current week the result is
    // 8, and with 7 from an earlier week it is 1. The total grows by one either way.
    sql.run("UPDATE accounts SET week_points = iif(week = ?1, week_points, 0) + 1, week = ?1,"
            " total_points = total_points + 1 WHERE id = ?2",
            {weekOf(today), account});
}

void clearPoints(Sql& sql, Id school)
{
    // `week` can stay as it is, since zero points read as 0 in any week. Staff rows are cleared
    // too.
    sql.run("UPDATE accounts SET week_points = 0, total_points = 0 WHERE school = ?", {school});
}

void removeDeletedStudents(Sql& sql, Id school)
{
    sql.run("DELETE FROM accounts WHERE school = ? AND NOT staff AND classname = ?",
            {school, deletedClass.toString()});
}

void removeAllStudents(Sql& sql, Id school)
{
    // Students of every class and year go, including those in `deletedClass`.
    sql.run("DELETE FROM accounts WHERE school = ? AND NOT staff", {school});
}

std::optional<TemporaryPassword> temporaryPassword(Sql& sql, Id account)
{
    return sql.one("SELECT digest, issued FROM temporary_passwords WHERE account = ?", {account},
                   [](Row& row) {
                       return TemporaryPassword{row.bytes(), row.time()};
                   });
}

void setTemporaryPassword(Sql& sql, Id account, const TemporaryPassword& password)
{
    // The values go in by position, so their order must match the table's columns: account,
    // digest, time of issue.
    sql.run("REPLACE INTO temporary_passwords VALUES (?, ?, ?)",
            {account, password.digest, password.issued});
}

void dropTemporaryPassword(Sql& sql, Id account)
{
    sql.run("DELETE FROM temporary_passwords WHERE account = ?", {account});
}

} // namespace accounts
} // namespace orv::server
