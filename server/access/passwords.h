#pragma once

#include "server/access/secrets.h"
#include "server/storage/accounts.h"

namespace orv::server {

inline constexpr int studentPasswordLength = 8;
inline constexpr int staffPasswordLength = 12;
/// How long a password sent by e-mail waits to be used.
inline constexpr int temporaryPasswordMinutes = 30;

/// Staff passwords are hashed. Staff must be able to read students', so those are encrypted.
/// Refuses a password that could not be typed.
[[nodiscard]] QByteArray storedPassword(const Vault& vault, bool staff, const QString& password);

/// A student's is compared without regard to case, since the app's profile form upper-cases it.
[[nodiscard]] bool isStudentPassword(const Vault& vault, const QByteArray& stored,
                                     const QString& typed);
[[nodiscard]] bool isPasswordOf(const Vault& vault, const Account& account, const QString& typed);
/// False, after as long as a staff password's check takes, in the same queue: a user id that names
/// nobody is refused no sooner than one that names a teacher. `unrelated` is any hash that
/// `hashPassword` made, such as the school's own, against which the password is checked for its
/// time alone.
[[nodiscard]] bool isPasswordOfNobody(const QByteArray& unrelated, const QString& typed);

[[nodiscard]] bool isTemporaryPassword(const Vault& vault, const TemporaryPassword& issued,
                                       const QString& typed, const QDateTime& now);

/// Stores the account with its new password, and shuts out whoever knew the old one.
void updateAndSignOut(Sql& sql, const Account& account);

} // namespace orv::server
