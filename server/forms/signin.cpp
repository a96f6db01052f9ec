#include "server/forms/forms.h"

#include "common/version.h"
#include "server/access/passwords.h"
#include "server/calendar.h"
#include "server/log.h"
#include "server/storage/earlierwordings.h"
#include "server/storage/progress.h"

namespace orv::server::forms {
namespace {

Members courseworkOf(Sql& sql, const Account& account)
{
    Members members = availableLists(schools::switchedOn(sql, account.school));
    for (const ActivityKind kind : activityKinds) {
        MarkBook book = MarkBook::fromStored(kind, progress::document(sql, account.id, kind));
        carryEarlierWordings(book);
        members.emplace_back(QString("datajson%1").arg(number(kind)),
                             book.isEmpty() ? QString(none) : book.toJson());
    }
    const Members homework = homeworkLists(sql, account.id);
    members.insert(members.end(), homework.begin(), homework.end());
    return members;
}

/// Starts a sign-in for an account whose credentials have been checked against this copy of it.
QString welcome(Call& call, const School& school, const Account& account)
{
    const SignInSecrets secrets = call.write([&](Sql& sql) {
        Account latest = found(accounts::withId(sql, account.id), "The account has gone.");
        require(latest.password == account.password, "The password has just changed.");
        ++latest.signInCount;
        latest.lastSignIn = call.now;
        accounts::update(sql, latest);
        return signins::start(sql, account.id, call.now);
    });
    call.cookie = secrets.cookie;

    Members reply{
        {"status", "success"},
        {"version", version},
        {"lastaccess",
         account.lastSignIn.isValid() ? account.lastSignIn.toString(Qt::ISODate) : "0"},
        {"score", QString::number(account.totalPoints)},
        {"schoolname", school.code},
        {"year",
         account.staff ? "STAFF" : QString::number(yearGroupOf(account.leavingYear, call.today()))},
        {"email", account.email.isEmpty() ? none : account.email},
        {"classname", account.staff ? "STAFF" : account.classname},
        {"mt", school.membership},
        {"sessionid", QString::number(school.id)},
        {"idvalue", secrets.token},
        {"token", secrets.seed},
        {"staffmember", account.staff ? 1 : 0},
        {"QMXlink", 1},
    };
    // Read after the sign-in exists, so that any later save by another device puts it behind.
    const Members coursework = call.read([&](Sql& sql) { return courseworkOf(sql, account); });
    reply.insert(reply.end(), coursework.begin(), coursework.end());
    return LooseValue::object(reply).toJson();
}

/// If `typed` is the password that was mailed to the account, makes it the account's own.
bool redeemTemporaryPassword(const Call& call, Account& account, const QString& typed)
{
    const auto isLive = [&](Sql& sql) {
        const std::optional<TemporaryPassword> issued =
            accounts::temporaryPassword(sql, account.id);
        return issued && isTemporaryPassword(call.services.vault, *issued, typed, call.now);
    };
    if (!call.read(isLive))
        return false;

    const QByteArray password = storedPassword(call.services.vault, account.staff, typed.toUpper());
    call.write([&](Sql& sql) {
        require(isLive(sql), "The mailed password has just been withdrawn.");
        account = accounts::withId(sql, account.id).value();
        account.password = password;
        updateAndSignOut(sql, account);
    });
    return true;
}

/// Says no once the floor of a refusal's time has passed, and notes who was refused and from where.
/// A user id that names nobody is not logged as typed: it may be a password in the wrong box.
QString refuseSignIn(Call& call, std::chrono::steady_clock::time_point began, const QString& status,
                     const QString& who, const char* why)
{
    call.answerNotBefore = began + call.services.refusedSignInTime;
    qCInfo(serverLog, "Sign-in refused for %s at %s: %s", qUtf8Printable(who),
           qUtf8Printable(call.peer), why);
    return signInRefusal(status);
}

enum class Check { Right, Wrong, Busy };

/// Acquaintances' passwords are checked first: those of accounts that have lately signed in from
/// this address, or whose live sign-in the request's cookie proves.
CheckQueue::Lane laneOf(const Call& call, const QString& attempts,
                        const std::optional<Account>& account)
{
    using enum CheckOrder::Lane;
    if (!account)
        return Stranger;
    if (call.services.acquaintances.know(attempts, call.peer, call.now))
        return Acquaintance;
    if (call.cookie.isEmpty())
        return Stranger;
    const std::optional<SignIn> live =
        call.read([&](Sql& sql) { return signins::withCookie(sql, call.cookie, call.now); });
    return live && live->account == account->id ? Acquaintance : Stranger;
}

/// Whether `typed` is the account's password, or one mailed to it, once it has its turn. A wrong
/// one costs one hash whatever the user id names, a student, a teacher or nobody, and waits in the
/// same queue, so that how soon it is refused tells none of them apart.
Check checkPassword(Call& call, const School& school, std::optional<Account>& account,
                    const QString& typed, CheckQueue::Lane lane)
{
    const std::optional<CheckQueue::Turn> turn = call.services.passwordChecks.take(call.peer, lane);
    if (!turn)
        return Check::Busy;
    if (!account)
        return isPasswordOfNobody(school.authentication, typed) ? Check::Right : Check::Wrong;
    const Vault& vault = call.services.vault;
    if (account->staff ? matchesHash(account->password, typed)
                       : isStudentPassword(vault, account->password, typed))
        return Check::Right;
    // A student's password is compared without a hash.
    if (!account->staff)
        static_cast<void>(isPasswordOfNobody(school.authentication, typed));
    return redeemTemporaryPassword(call, *account, typed) ? Check::Right : Check::Wrong;
}

QString checkAndWelcome(Call& call, const std::optional<School>& school, const QString& username)
{
    const auto began = std::chrono::steady_clock::now();
    const QString typed = call.password("passwordid");
    if (!school)
        return refuseSignIn(call, began, notRecognised, "an unknown school", "no such school");
    // Scrambled with another key, a password unscrambles to characters that none may hold. No
    // password could match it, so it is no guess either.
    if (!std::ranges::all_of(typed, accountfields::isPasswordCharacter))
        return refuseSignIn(call, began, otherSettings, "a device of " + school->code,
                            "the device's scrambler key is not the server's");

    // Unknown user ids are slowed too, or the message would tell which ones exist.
    const QString attempts = Throttle::key(school->id, username);
    std::optional<Account> account =
        call.read([&](Sql& sql) { return accounts::named(sql, school->id, username); });
    const QString who =
        account ? school->code + u'/' + account->username : "an unknown user id of " + school->code;
    if (!call.services.signIns.take(call.peer, call.now))
        return refuseSignIn(call, began, tooManySignIns, who, "too many sign-ins");
    if (!call.services.throttle.admit(attempts, account ? account->password : QByteArray(),
                                      call.peer, call.now))
        return refuseSignIn(call, began, tooManyAttempts, who, "too many wrong passwords");

    switch (checkPassword(call, *school, account, typed, laneOf(call, attempts, account))) {
    case Check::Busy:
        // Refused at once, before anything about the account was learnt, and tried again later.
        call.services.throttle.withdraw(attempts, call.peer);
        qCInfo(serverLog, "Sign-in refused for %s at %s: too many passwords to check",
               qUtf8Printable(who), qUtf8Printable(call.peer));
        return signInRefusal(serverBusy);
    case Check::Wrong:
        return refuseSignIn(call, began, notRecognised, who,
                            account ? "wrong password" : "no such user id");
    case Check::Right:
        break;
    }

    call.services.throttle.forgive(attempts, call.peer);
    call.services.acquaintances.meet(attempts, call.peer, call.now);
    return welcome(call, *school, *account);
}

std::optional<School> schoolTyped(const Call& call, const QByteArray& key)
{
    return call.read([&](Sql& sql) { return schools::withCode(sql, call.fields.text(key)); });
}

} // namespace

QString signInRefusal(const QString& status)
{
    // Every account counts as linked: a QMXlink of -1 would have the app ask for a new account.
    return LooseValue::object({{"status", status}, {"staffmember", 0}, {"QMXlink", 1}}).toJson();
}

QString signIn(Call& call)
{
    return checkAndWelcome(call, schoolTyped(call, "schoolname"), call.fields.text("userid"));
}

QString centralAccountSignIn(Call& call)
{
    const std::optional<School> school =
        call.read([&](Sql& sql) { return schools::withId(sql, call.fields.id("schoolid")); });
    return checkAndWelcome(call, school, call.fields.text("username"));
}

QString noAccountSignIn(Call& call)
{
    // This request carries no credentials, so it can only renew a sign-in that the cookie proves.
    const School school = found(schoolTyped(call, "schoolid"), "There is no such school.");
    if (!call.services.signIns.take(call.peer, call.now))
        return signInRefusal(tooManySignIns);
    const Account account = call.read([&](Sql& sql) {
        const SignIn live =
            found(signins::withCookie(sql, call.cookie, call.now), "Nobody is signed in.");
        require(live.school == school.id, "The sign-in is another school's.");
        return accounts::withId(sql, live.account).value();
    });
    call.services.acquaintances.meet(Throttle::key(school.id, account.username), call.peer,
                                     call.now);
    return welcome(call, school, account);
}

} // namespace orv::server::forms
