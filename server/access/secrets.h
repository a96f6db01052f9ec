#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace orv::server {

[[nodiscard]] QString randomText(QStringView alphabet, int length);

/// More than 128 random bits. It starts with a letter, so nothing can mistake it for a number.
[[nodiscard]] QString newToken();

/// Capitals and digits, which every password box of the app accepts, without look-alikes.
[[nodiscard]] QString newPassword(int length);

/// What is stored in place of a random token.
[[nodiscard]] QByteArray digestOf(const QString& token);

/// Takes the same time wherever the two differ.
[[nodiscard]] bool sameSecret(const QByteArray& one, const QByteArray& other);

/// Argon2id. Slow on purpose: never call these while holding the database. Each run takes 64 MiB,
/// so only this many run at once, and the rest wait.
inline constexpr int hashesAtOnce = 4;
[[nodiscard]] QByteArray hashPassword(const QString& password);
[[nodiscard]] bool matchesHash(const QByteArray& hash, const QString& password);
/// How long one of them has taken lately, while as many ran as happened to.
[[nodiscard]] std::chrono::steady_clock::duration typicalHashTime();

/// Everything that needs the storage key.
class Vault
{
public:
    explicit Vault(const QByteArray& storageKey);

    [[nodiscard]] QByteArray seal(const QString& text) const;
    /// Throws `Failure` unless this key sealed it.
    [[nodiscard]] QString open(const QByteArray& sealed) const;
    /// A digest that cannot be searched for without the key, for secrets short enough to type.
    [[nodiscard]] QByteArray keyedDigest(const QString& text) const;

private:
    QByteArray m_sealingKey;
    QByteArray m_digestKey;
};

} // namespace orv::server
