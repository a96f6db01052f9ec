#pragma once

#include "server/storage/sql.h"

namespace orv::server {

/// How the progress that a signed-in device holds compares with what is stored.
enum class Standing {
    Current, ///< nobody else has changed it since this device signed in
    Behind,  ///< another device has saved since
    Cleared, ///< staff have cleared it since
};

/// One device's sign-in. The token and the cookie that prove it are stored as digests only.
struct SignIn
{
    Id id = 0;
    Id account = 0;
    Id school = 0;
    bool staff = false;
    QDateTime lastUsed;
    QString seed;         ///< of the rolling token that the next save should carry
    QString previousSeed; ///< of the one that the last save carried
    QString lastMark;     ///< names what the last save recorded
    Standing standing = Standing::Current;
    QString lastExport; ///< the address of the export opened last, without the token
};

struct SignInSecrets
{
    QString token;
    QString cookie;
    QString seed;
};

namespace signins {

/// A sign-in ends when it has not been used for this long.
inline constexpr int idleDays = 7;
/// An account's newest sign-ins, enough for every device that one person uses. A further one ends
/// the oldest, so that one device signing in over and over cannot pile them up.
inline constexpr int livePerAccount = 10;

[[nodiscard]] SignInSecrets start(Sql& sql, Id account, const QDateTime& now);

/// These find live sign-ins only.
[[nodiscard]] std::optional<SignIn> withToken(Sql& sql, const QString& token, const QDateTime& now);
[[nodiscard]] std::optional<SignIn> withCookie(Sql& sql, const QString& cookie,
                                               const QDateTime& now);
/// Refuses one that has ended since the request was admitted.
[[nodiscard]] SignIn reloaded(Sql& sql, const SignIn& signIn);

void touch(Sql& sql, Id signIn, const QDateTime& now);
void setLastExport(Sql& sql, Id signIn, const QString& address);
/// Stores the seeds and the last mark, and puts the account's other devices behind. It writes no
/// other sign-in, however many the account has.
void recordSave(Sql& sql, const SignIn& signIn);
void markProgressCleared(Sql& sql, Id school);
void endAll(Sql& sql, Id account);
/// Ends every sign-in of its account but this one.
void endOthers(Sql& sql, const SignIn& signIn);

} // namespace signins
} // namespace orv::server
