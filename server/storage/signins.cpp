/*
 * Keeps the sign-ins of each account and works out how a device's progress stands against the
 * stored one. `start` hands out the secrets and stores digests of the token and the cookie, and
 * the finders hash what they are given to look it up. An account counts its saves and each sign-in
 * those it has seen; a gap between the two means that another device has saved.
 */
#include "server/storage/signins.h"

#include "server/access/secrets.h"
#include "server/failure.h"

namespace orv::server::signins {
namespace {

// Behind is worked out here and not stored: a sign-in with standing 0 that has seen 4 of 5 saves
// reads as 1. Cleared is stored and wins over the counts.
std::string selectWhere(std::string_view condition)
{
    return "SELECT signins.id, account, school, staff, last_used, seed, previous_seed, last_mark,"
           " CASE WHEN standing = 0 AND saves > saves_seen THEN 1 ELSE standing END,"
           " last_export FROM signins JOIN accounts ON accounts.id = account WHERE "
           + std::string(condition);
}

// The fields take the columns in the order in which `selectWhere` lists them.
SignIn readSignIn(Row& row)
{
    return {row.id(),          row.id(),   row.id(),
            row.number() != 0, row.time(), row.text(),
            row.text(),        row.text(), static_cast<Standing>(row.number()),
            row.text()};
}

// A sign-in last used exactly at the limit has ended: the finders ask for later than this, and
// `start` deletes up to and including it.
QDateTime idleLimit(const QDateTime& now)
{
    return now.toUTC().addDays(-idleDays);
}

} // namespace

SignInSecrets start(Sql& sql, Id account, const QDateTime& now)
{
    sql.run("DELETE FROM signins WHERE last_used <= ?", {idleLimit(now)});
    SignInSecrets secrets{newToken(), newToken(), newToken()};
    // Copying the account's save count makes the new sign-in start as current.
    sql.run(
        "INSERT INTO signins (account, token_digest, cookie_digest, last_used, seed, saves_seen)"
        " SELECT ?1, ?2, ?3, ?4, ?5, saves FROM accounts WHERE id = ?1",
        {account, digestOf(secrets.token), digestOf(secrets.cookie), now, secrets.seed});
    // This runs after the insert, so the new sign-in is among the ten kept. Ids only grow, so the
    // highest are the newest.
    sql.run("DELETE FROM signins WHERE account = ?1 AND id NOT IN"
            " (SELECT id FROM signins WHERE account = ?1 ORDER BY id DESC LIMIT ?2)",
            {account, livePerAccount});
    return secrets;
}

std::optional<SignIn> withToken(Sql& sql, const QString& token, const QDateTime& now)
{
    return sql.one(selectWhere("token_digest = ? AND last_used > ?"),
                   {digestOf(token), idleLimit(now)}, readSignIn);
}

std::optional<SignIn> withCookie(Sql& sql, const QString& cookie, const QDateTime& now)
{
    return sql.one(selectWhere("cookie_digest = ? AND last_used > ?"),
                   {digestOf(cookie), idleLimit(now)}, readSignIn);
}

SignIn reloaded(Sql& sql, const SignIn& signIn)
{
    return found(sql.one(selectWhere("signins.id = ?"), {signIn.id}, readSignIn),
                 "The sign-in has ended.");
}

void touch(Sql& sql, Id signIn, const QDateTime& now)
{
    sql.run("UPDATE signins SET last_used = ? WHERE id = ?", {now, signIn});
}

void setLastExport(Sql& sql, Id signIn, const QString& address)
{
    sql.run("UPDATE signins SET last_export = ? WHERE id = ?", {address, signIn});
}

// With devices A and B both at 5 of 5 saves, a save by A makes it 6 of 6 and leaves B at 5 of 6,
// which is behind.
void recordSave(Sql& sql, const SignIn& signIn)
{
    // One that is behind already stays so, however many saves it has seen.
    sql.run("UPDATE accounts SET saves = saves + 1 WHERE id = ?", {signIn.account});
    // One is added instead of copying the account's count, so a save by another device since
    // `signIn` was loaded still shows as a gap.
    sql.run("UPDATE signins SET seed = ?, previous_seed = ?, last_mark = ?,"
            " saves_seen = saves_seen + ? WHERE id = ?",
            {signIn.seed, signIn.previousSeed, signIn.lastMark,
             signIn.standing == Standing::Current ? 1 : 0, signIn.id});
}

void markProgressCleared(Sql& sql, Id school)
{
    sql.run(
        "UPDATE signins SET standing = ? WHERE account IN (SELECT id FROM accounts WHERE school = ?)",
        {static_cast<int>(Standing::Cleared), school});
}

void endAll(Sql& sql, Id account)
{
    sql.run("DELETE FROM signins WHERE account = ?", {account});
}

void endOthers(Sql& sql, const SignIn& signIn)
{
    sql.run("DELETE FROM signins WHERE account = ? AND id <> ?", {signIn.account, signIn.id});
}

} // namespace orv::server::signins
