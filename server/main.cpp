/*
 * Runs one command of the server program, chosen by the first argument. The table from
 * `allCommands` serves both the help and the reading of options, so a command or option added
 * there appears in both. Problems travel as exceptions up to `main`, which prints them and sets
 * the exit status.
 */
#include "common/version.h"
#include "server/cli/commands.h"
#include "server/failure.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace orv::server {
namespace {

constexpr char program[] = "brindleorv-server";

// One row of the table: `name` is compared with the first argument, and `options` both describes
// the command in the help and tells `Options` what to accept.
struct Command
{
    const char* name;
    const char* help;
    void (*run)(const Options&);
    std::vector<Option> options;
};

// The order here is the order in the help. An option's fields are its name, placeholder, help,
// need and fallback, and an entry that stops early leaves the rest to the defaults of `Option`.
std::vector<Command> allCommands()
{
    using enum Option::Need;
    // This and `newData` are the same `--data` option with different help. The second is for the
    // commands that may be the first to use a folder, `demo` and `add-school`.
    const Option data{"data", "DIR", "the data folder, which must be there already", Required};
    const Option newData{"data", "DIR", "the data folder, made on first use", Required};
    const Option school{"school", "ID", "the school id: capital letters and digits", Required};
    const Option userid{"userid", "ID", "the user id: capital letters and digits", Required};
    return {
        {"serve",
         "Answers the app, and writes DIR/app.ini for it once listening.",
         commands::serve,
         {data,
          {"port", "N", "the port; 0 picks a free one", Optional, "8443"},
          {"address", "IP", "the address to listen on", Optional, "127.0.0.1"},
          {"host", "NAME", "the name by which the app finds this machine"},
          {"certificate", "FILE", "the school's own PEM certificate chain"},
          {"private-key", "FILE", "its PEM key"},
          {"smtp", "URL", "smtp:// or smtps:// server; without it mail goes to DIR/outbox"},
          {"smtp-user", "NAME", "its login; the password is read from BRINDLEORV_SMTP_PASSWORD"},
          {"mail-from", "ADDRESS", "the sender of mail", Optional, "brindleorv@localhost"}}},
        {"demo",
         "Makes the demo school once, and writes DIR/demo-logins.json.",
         commands::demo,
         {newData}},
        {"add-school",
         "Adds a school, and prints the password for its admin jobs.",
         commands::addSchool,
         {newData,
          school,
          {"name", "NAME", "the name shown on its reports", Required},
          {"membership", "N", "its years: 1 1-11, 2 1-6, 3 7-13, 4 7-11, 5 12-13, 6 or 7 1-13",
           Optional, "3"}}},
        {"add-staff",
         "Adds a member of staff, and prints their password.",
         commands::addStaff,
         {data, school, userid, {"email", "ADDRESS", "where a forgotten password is sent"}}},
        {"remove-staff",
         "Removes a member of staff, and ends their sign-ins at once.",
         commands::removeStaff,
         {data, school, userid}},
        {"reset-staff-password",
         "Gives a member of staff a new password, prints it, and ends their sign-ins.",
         commands::resetStaffPassword,
         {data, school, userid}},
        {"reset-school-password",
         "Gives a school a new authentication password for its admin jobs, and prints it.",
         commands::resetSchoolPassword,
         {data, school}},
        {"import-template",
         "Adds a gap template from its CSV file.",
         commands::importTemplate,
         {data,
          {"file", "FILE", "the CSV file", Required},
          {"school", "ID", "the school that owns it; without this, all schools share it"}}},
        {"set-notice",
         "Sets the notice on the app's sign-in screen.",
         commands::setNotice,
         {data, {"text", "TEXT", "the notice; without this, it is removed"}}},
        {"backup",
         "Copies the database, its keys and the certificate, even while the server is serving.",
         commands::backup,
         {data, {"to", "DIR", "the copy, a data folder that must not be there yet", Required}}},
    };
}

void showHelp()
{
    say(QString("Usage: %1 COMMAND [OPTIONS]\n       %1 --help | --version").arg(program));
    for (const Command& command : allCommands()) {
        say(QString("\n%1\n  %2").arg(command.name, command.help));
        for (const Option& option : command.options) {
            // Brackets mark what may be left out, as in `[--port N]`. A required option gets a
            // space in place of the bracket, so that the dashes line up.
            const QString form =
                QString(option.need == Option::Required ? " --%1 %2" : "[--%1 %2]");
            // Looks at the first character, so an empty fallback prints nothing, while that of
            // `--port` prints ` (default 8443)`. The pointer must not be null.
            const QString fallback =
                *option.fallback ? QString(" (default %1)").arg(option.fallback) : QString();
            // Pads the form so that the help texts share a column: `[--port N]` has ten characters
            // and gets 14 spaces. A longer form would not be cut, but would push its help to the
            // right.
            constexpr int formWidth = 24;
            say("  " + form.arg(option.name, option.placeholder).leftJustified(formWidth)
                + option.help + fallback);
        }
    }
}

// The checks run from the most general to the most particular, and the first that applies decides.
void run(const QStringList& arguments)
{
    // Looked for among all the arguments, so `serve --help` shows the help and does not start
    // serving.
    if (arguments.contains("--help") || arguments.contains("-h"))
        return showHelp();
    // Counts as the first argument alone. `value(0)` gives an empty string for an empty list, so
    // this may come before the check for one.
    if (arguments.value(0) == "--version")
        return say(QString("%1 %2").arg(program, version));
    // Must come before `first()` below, which needs a list that is not empty.
    if (arguments.isEmpty())
        throw Failure("No command given. Try --help.");

    // Kept in a variable because `command` is an iterator into it and is used until the command
    // returns.
    const std::vector<Command> commands = allCommands();
    const auto command = std::ranges::find_if(
        commands, [&](const Command& each) { return arguments.first() == each.name; });
    if (command == commands.end())
        throw Failure(QString("Unknown command '%1'. Try --help.").arg(arguments.first()));
    // The arguments are passed whole, with the command's name still in front. The call returns
    // when the command is done, and what it throws goes on to `main`.
    command->run(Options(command->options, arguments));
}

} // namespace
} // namespace orv::server

int main(int argc, char* argv[])
{
    // Set before anything else runs, so that files made by libraries are closed to the group and
    // others from the start: a file asked for with mode 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);
    // Also set before the command runs, so that its first log line already has the time and type.
    qSetMessagePattern("%{time yyyy-MM-dd hh:mm:ss} %{type}: %{message}");
    try {
        // The program's own name is skipped, which makes the command the first entry of the list.
        orv::server::run(QStringList(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Catches what derives from `std::exception` and prints its text after the program's name.
        // The status then lets a script or service manager see that the command failed.
        std::fprintf(stderr, "%s: %s\n", orv::server::program, error.what());
        return EXIT_FAILURE;
    }
}
