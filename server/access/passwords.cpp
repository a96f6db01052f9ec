/*
 * Stores and checks both kinds of password: staff ones go through the slow hash, students' through
 * the vault, which throws when a stored value does not open.
 */
#include "server/access/passwords.h"

#include "server/failure.h"
#include "server/names.h"
#include "server/storage/signins.h"

namespace orv::server {

QByteArray storedPassword(const Vault& vault, bool staff, const QString& password)
{
    require(isPassword(password), "A password consists of letters, digits and @ ~ # ! * % = - /.");
    return staff ? hashPassword(password) : vault.seal(password);
}

bool isStudentPassword(const Vault& vault, const QByteArray& stored, const QString& typed)
{
    // Digests have one length, so sameSecret() compares in full, whatever length was typed.
    return sameSecret(digestOf(vault.open(stored).toUpper()), digestOf(typed.toUpper()));
}

bool isPasswordOf(const Vault& vault, const Account& account, const QString& typed)
{
    return account.staff ? matchesHash(account.password, typed)
                         : isStudentPassword(vault, account.password, typed);
}

bool isPasswordOfNobody(const QByteArray& unrelated, const QString& typed)
{
    static_cast<void>(matchesHash(unrelated, typed));
    return false;
}

bool isTemporaryPassword(const Vault& vault, const TemporaryPassword& issued, const QString& typed,
                         const QDateTime& now)
{
    // Issued at 10:00, it is refused from 10:30 on. The stored digest must be of upper-case text,
    // or nothing typed matches.
    return now < issued.issued.addDuration(std::chrono::minutes(temporaryPasswordMinutes))
           && sameSecret(issued.digest, vault.keyedDigest(typed.toUpper()));
}

void updateAndSignOut(Sql& sql, const Account& account)
{
    accounts::update(sql, account);
    // Otherwise a temporary password issued earlier would outlive the change.
    accounts::dropTemporaryPassword(sql, account.id);
    signins::endAll(sql, account.id);
}

} // namespace orv::server
