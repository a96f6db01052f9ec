/*
 * Saves which text-option records a school has switched on, and runs its numbered administration
 * jobs. A selection is read and checked in full before the write begins, and the lists in the
 * reply are read back within that same write. A job runs only after the throttle, a turn in the
 * password queue and both passwords have let it through, and each refusal returns before the job's
 * write. Sign-in builds its lists of switched-on records with the same function as the reply here.
 */
#include "server/forms/forms.h"

#include "server/access/passwords.h"
#include "server/log.h"
#include "server/storage/progress.h"
#include "server/storage/tasks.h"

#include <algorithm>

namespace orv::server::forms {
namespace {

// Runs inside the write that adminJob opens, and has the signature that the job table needs of its
// entries.
void clearProgress(Sql& sql, Id school)
{
    progress::clear(sql, school);
    tasks::clearMarks(sql, school);
    // Devices that are signed in still hold the old marks, and must not bring them back.
    signins::markProgressCleared(sql, school);
}

/// In the order of their numbers, from 1.
constexpr std::array adminJobs{clearProgress, accounts::clearPoints,
                               accounts::removeDeletedStudents, accounts::removeAllStudents};

RecordSets readSelection(const Call& call)
{
    RecordSets selection;
    for (const LooseValue& row : jsonElements(call, "jsonfeed")) {
        const QString chosen = textOf(row["t"]);
        // Topic rows and add/remove-all rows come along with an empty record.
        if (chosen.isEmpty())
            continue;
        const ActivityKind kind =
            found(kindLabelled(&KindTraits::textOptionsLabel, textOf(row["a"])),
                  "A selected row names no kind.");
        const int record = chosen.toInt();
        // toInt gives 0 for text that is no number, so this one test refuses "abc", "0" and "-3"
        // alike.
        require(record > 0, "A selected row's record is no number.");
        selection[kind].insert(record);
    }
    return selection;
}

} // namespace

Members availableLists(const RecordSets& switchedOn)
{
    Members members;
    for (const ActivityKind kind : activityKinds) {
        std::vector<int> records(switchedOn[kind].begin(), switchedOn[kind].end());
        // Sorted while they are still numbers, so 9 comes before 10; as text it would come after.
        std::ranges::sort(records);
        members.emplace_back(traits(kind).listKey, jsonList(records, [](int record) -> Members {
                                 return {{"title", QString::number(record)}};
                             }));
    }
    return members;
}

QString saveTextOptions(Call& call)
{
    const RecordSets selection = readSelection(call);
    Members reply = availableLists(call.write([&](Sql& sql) {
        schools::switchOnOnly(sql, call.caller.school, selection);
        return schools::switchedOn(sql, call.caller.school);
    }));
    reply.emplace(reply.begin(), "status", done);
    return LooseValue::object(reply).toJson();
}

QString adminJob(Call& call)
{
    const int job = call.fields.number("adminfunction", 1, adminJobs.size());
    const QString ownPassword = call.password("staffpass");
    const QString schoolPassword = call.password("authenticpass");
    const School school =
        call.read([&](Sql& sql) { return schools::withId(sql, call.caller.school).value(); });
    const Account teacher =
        call.read([&](Sql& sql) { return accounts::withId(sql, call.caller.account).value(); });

    const auto note = [&](const char* outcome) {
        qCInfo(serverLog, "Admin job %d for %s/%s at %s: %s", job, qUtf8Printable(school.code),
               qUtf8Printable(teacher.username), qUtf8Printable(call.peer), outcome);
    };

    // Counted apart from sign-ins, or signing in between guesses would wipe the count.
    const QString attempts = "admin " + Throttle::key(school.id, teacher.username);
    if (!call.services.throttle.admit(attempts, teacher.password + school.authentication, call.peer,
                                      call.now)) {
        note("refused, too many wrong passwords");
        return tooManyAttempts;
    }
    std::optional<CheckQueue::Turn> turn =
        call.services.passwordChecks.take(call.peer, CheckQueue::Lane::Acquaintance);
    if (!turn) {
        // No password was checked, so the attempt admitted above is taken back and a busy server
        // does not count against the teacher.
        call.services.throttle.withdraw(attempts, call.peer);
        note("refused, the server is busy");
        return "The server is busy. Nothing has been changed: please try again in a moment.";
    }
    const bool right = isPasswordOf(call.services.vault, teacher, ownPassword)
                       && matchesHash(school.authentication, schoolPassword);
    // Gives the turn back as soon as the passwords are compared, so that it is not held during the
    // job's write.
    turn.reset();
    if (!right) {
        note("refused, a wrong password");
        return "Your password or the authentication password is not correct. Nothing has been changed.";
    }
    call.services.throttle.forgive(attempts, call.peer);

    // Job numbers start at 1 and the table at 0: job 3 runs the entry at index 2,
    // removeDeletedStudents.
    call.write([&](Sql& sql) { adminJobs.at(static_cast<std::size_t>(job - 1))(sql, school.id); });
    note("done");
    return done;
}

} // namespace orv::server::forms
