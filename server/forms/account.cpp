#include "server/forms/forms.h"

#include "server/access/passwords.h"
#include "server/log.h"
#include "server/names.h"

namespace orv::server::forms {
namespace {

/// Notes a forgotten password that was not mailed. Whoever asked is told that it was.
void logRefusal(const Call& call, const QString& who, const char* why)
{
    qCInfo(serverLog, "Forgotten password refused for %s at %s: %s", qUtf8Printable(who),
           qUtf8Printable(call.peer), why);
}

/// Whether the client address may ask once more, counting it if so. An unknown school's code is
/// not logged as typed.
bool withinAddressAllowance(const Call& call, const std::optional<School>& school)
{
    if (call.services.passwordMailsByAddress.take(call.peer, call.now))
        return true;
    logRefusal(call, school ? school->code : "an unknown school",
               "too many asked from this address");
    return false;
}

Message passwordMail(const School& school, const Account& account, const QString& password)
{
    return {.to = account.email,
            .subject = "Your new BrindleOrv password",
            .text = QString("Someone asked for a new password for your BrindleOrv account.\n\n"
                            "School id: %1\nUser id: %2\nNew password: %3\n\n"
                            "Sign in with it within %4 minutes and it becomes your password.\n"
                            "If you did not ask for it, do nothing: your old password still works.")
                        .arg(school.code, account.username, password,
                             QString::number(temporaryPasswordMinutes))};
}

/// Gives the account a temporary password and mails it, unless one mailed before is still good:
/// a request, which anyone may make, never spoils the mail that the owner may be reading. Only a
/// mail that goes counts against the school's allowance, so that requests that name nobody take
/// nothing from those that name someone.
bool mailPassword(const Call& call, const School& school, const Account& account)
{
    const QString password = newPassword(staffPasswordLength);
    const QString who = school.code + '/' + account.username;
    // Stored before it is sent, so that requests made side by side see each other.
    const bool issued = call.write([&](Sql& sql) {
        const std::optional<TemporaryPassword> last = accounts::temporaryPassword(sql, account.id);
        if (last && last->issued.secsTo(call.now) < qint64{temporaryPasswordMinutes} * 60) {
            logRefusal(call, who, "the one mailed before is still good");
            return false;
        }
        if (!call.services.passwordMailsBySchool.take(school.code, call.now)) {
            logRefusal(call, who, "too many asked for this school");
            return false;
        }
        accounts::setTemporaryPassword(sql, account.id,
                                       {call.services.vault.keyedDigest(password), call.now});
        return true;
    });
    if (!issued)
        return false;

    try {
        call.services.mailer.send(passwordMail(school, account, password), call.now);
    } catch (const Failure&) {
        call.write([&](Sql& sql) { accounts::dropTemporaryPassword(sql, account.id); });
        throw;
    }
    return true;
}

} // namespace

QString notice(Call& call)
{
    const QString text = call.read(&schools::notice);
    return text.isEmpty() ? "No message" : text;
}

QString forgottenPassword(Call& call)
{
    const QString address = call.fields.text("emailaddress").trimmed();
    const QString code = call.fields.text("schoolname").trimmed().toUpper();
    if (!isMailAddress(address))
        return "Please enter a valid email address.";

    const std::optional<School> school =
        call.read([&](Sql& sql) { return schools::withCode(sql, code); });
    bool mailed = false;
    if (withinAddressAllowance(call, school) && school) {
        for (const Account& account :
             call.read([&](Sql& sql) { return accounts::withEmail(sql, school->id, address); }))
            mailed |= mailPassword(call, *school, account);
    }
    // An unknown address, or one past an allowance, gets the answer that a known one would, even
    // while mail is down.
    if (!mailed)
        call.services.mailer.rehearse();
    return done;
}

QString saveProfile(Call& call)
{
    const QString email = call.fields.text("emailaddress");
    const QString typed = call.password("newpassword");
    call.write([&](Sql& sql) {
        const SignIn signIn = signins::reloaded(sql, call.caller);
        Account account = accounts::student(sql, call.caller.school, signIn.account);
        // An empty box keeps the password, which the app then sends back as it is.
        if (!isStudentPassword(call.services.vault, account.password, typed)) {
            requireField(accountfields::chosenPasswordFault(typed), "newpassword");
            // Whoever knew the old password is shut out; the device that changed it stays.
            signins::endOthers(sql, signIn);
        }
        // Sealed only once the rules have passed it, so that a refusal always names the box.
        account.password = storedPassword(call.services.vault, false, typed);
        // After an empty box the app goes on showing the old address.
        if (!email.isEmpty() && email != account.email) {
            requireField(accountfields::mailAddressFault(email), "emailaddress");
            account.email = email;
        }
        accounts::update(sql, account);
        accounts::dropTemporaryPassword(sql, account.id);
    });
    return done;
}

} // namespace orv::server::forms
