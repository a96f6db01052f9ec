/*
 * Turns the token and school fields of a request into a sign-in, or into none when a field is
 * missing or does not match.
 */
#include "server/access/gate.h"

#include "server/http/fields.h"
#include "server/storage/database.h"

namespace orv::server {
namespace {

/// Noting every use would turn each read into a write.
constexpr qint64 useNotedEverySeconds = 600;

} // namespace

std::optional<SignIn> admit(Database& database, const Access& access, const Fields& fields,
                            const QDateTime& now)
{
    if (access.audience == Audience::Anyone)
        return SignIn();
    if (!fields.has(access.tokenField) || !fields.has(access.schoolField))
        return std::nullopt;

    const QString token = fields.raw(access.tokenField);
    std::optional<SignIn> signIn =
        database.read([&](Sql& sql) { return signins::withToken(sql, token, now); });
    // Compared as text, so 07 does not match school 7.
    if (!signIn || fields.raw(access.schoolField) != QString::number(signIn->school))
        return std::nullopt;
    // A staff sign-in fails on Students and a student's on Staff; SignedIn equals neither, so both
    // pass.
    if (access.audience == (signIn->staff ? Audience::Students : Audience::Staff))
        return std::nullopt;

    // At 599 seconds since the last noted use nothing is written, at 600 it is.
    if (signIn->lastUsed.secsTo(now) >= useNotedEverySeconds)
        database.write([&](Sql& sql) { signins::touch(sql, signIn->id, now); });
    return signIn;
}

} // namespace orv::server
