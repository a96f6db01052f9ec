/*
 * Carries out the one-off commands that set up and look after schools, staff, templates and the
 * notice. Each opens the data folder, makes its change inside one database write, and reports only
 * after that write has returned, so a failure never prints a password that was not stored. Where a
 * school is named, its id is looked up in the same write as the change. New passwords are
 * generated here and handed to the database only in stored form, so the printed line is the one
 * place to read them.
 */
#include "server/cli/commands.h"

#include "server/access/passwords.h"
#include "server/demo/demoschool.h"
#include "server/failure.h"
#include "server/services.h"
#include "server/storage/privatefile.h"
#include "server/storage/schools.h"
#include "server/templatefile.h"

namespace orv::server::commands {
namespace {

constexpr int membershipTypes = 7;

// Must run inside a read or write, since it needs the open `sql`. Codes are stored in capitals by
// addSchool, so the option is put in capitals too: "hill01" finds HILL01. An unknown code ends the
// command from within the write.
Id schoolNamed(Sql& sql, const Options& options)
{
    return found(schools::withCode(sql, options.text("school").toUpper()),
                 "There is no school with this id.")
        .id;
}

} // namespace

void demo(const Options& options)
{
    Services services(options.text("data"));
    const bool made = makeDemoSchool(services, QDateTime::currentDateTime());
    say(QString(made ? "Made the demo school." : "The demo school is there already.")
        + " Its sign-ins are in " + services.folder.file(demoLoginsFile));
}

// Takes --data as it stands, without existingDataFolder, so unlike the staff commands it does not
// insist on a database being there already. The code is put in capitals to match what schoolNamed
// looks for.
void addSchool(const Options& options)
{
    const QString password = newPassword(staffPasswordLength);
    const School school{.code = options.text("school").toUpper(),
                        .name = options.text("name").simplified(),
                        .membership = options.number("membership", 1, membershipTypes),
                        .authentication = hashPassword(password)};
    Services(options.text("data")).database.write([&](Sql& sql) { schools::add(sql, school); });
    say(QString("Added %1. Its authentication password, shown only now: %2")
            .arg(school.code, password));
}

void addStaff(const Options& options)
{
    Services services(existingDataFolder(options));
    const QString password = newPassword(staffPasswordLength);
    Account account{.username = options.text("userid").toUpper(),
                    .staff = true,
                    .password = storedPassword(services.vault, true, password),
                    .email = options.text("email")};
    // The school is filled in here because its id can only be read with `sql`; the account must
    // not be added before that.
    services.database.write([&](Sql& sql) {
        account.school = schoolNamed(sql, options);
        accounts::add(sql, account);
    });
    say(QString("Added %1. Their password, shown only now: %2").arg(account.username, password));
}

void removeStaff(const Options& options)
{
    const QString username = options.text("userid").toUpper();
    Services(existingDataFolder(options)).database.write([&](Sql& sql) {
        accounts::removeStaff(sql, schoolNamed(sql, options), username);
    });
    say(QString("Removed %1 and ended their sign-ins.").arg(username));
}

void resetStaffPassword(const Options& options)
{
    Services services(existingDataFolder(options));
    const QString username = options.text("userid").toUpper();
    const QString password = newPassword(staffPasswordLength);
    // Worked out before the write begins, so that the write holds the database no longer than it
    // needs to.
    const QByteArray stored = storedPassword(services.vault, true, password);
    services.database.write([&](Sql& sql) {
        Account account = found(accounts::named(sql, schoolNamed(sql, options), username),
                                "The school has no one with this user id.");
        // Comes before the password is replaced, because `stored` was made in the form for staff,
        // which the demo school's students do not get.
        require(account.staff, "That user id is a student's: staff reset those in the app.");
        account.password = stored;
        updateAndSignOut(sql, account);
    });
    say(QString("Ended the sign-ins of %1. Their new password, shown only now: %2")
            .arg(username, password));
}

void resetSchoolPassword(const Options& options)
{
    const QString password = newPassword(staffPasswordLength);
    const QByteArray hash = hashPassword(password);
    const QString code = options.text("school").toUpper();
    Services(existingDataFolder(options)).database.write([&](Sql& sql) {
        schools::setAuthentication(sql, schoolNamed(sql, options), hash);
    });
    say(QString("Changed the authentication password of %1. The new one, shown only now: %2")
            .arg(code, password));
}

void importTemplate(const Options& options)
{
    // The file is read before the database is opened, so an unreadable template changes nothing.
    GapTemplate sheet = readTemplateFile(readFile(options.text("file")));
    sheet.id = Services(existingDataFolder(options)).database.write([&](Sql& sql) {
        // Zero stands for no school of its own, as for the demo's shared sheet.
        sheet.school = options.has("school") ? schoolNamed(sql, options) : 0;
        return gaps::add(sql, sheet);
    });
    // The name goes in last: each arg call looks through the text so far, so a "%2" within an
    // earlier name would be taken for a place to fill.
    say(QString("Imported template %1, with %2 questions: %3")
            .arg(sheet.id)
            .arg(sheet.questions.size())
            .arg(sheet.name));
}

void setNotice(const Options& options)
{
    // Text of spaces alone becomes empty, and is reported as a removal.
    const QString text = options.text("text").trimmed();
    Services(existingDataFolder(options)).database.write([&](Sql& sql) {
        schools::setNotice(sql, text);
    });
    say(text.isEmpty() ? "Removed the notice." : "Set the notice.");
}

} // namespace orv::server::commands
