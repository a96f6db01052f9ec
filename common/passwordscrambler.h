#pragma once

#include <QString>

#include <optional>

namespace orv {

/// The form in which passwords travel. It is part of the protocol and no protection: HTTPS is.
class PasswordScrambler
{
public:
    static constexpr qsizetype keyLength = 56;

    /// Nothing unless the key is 56 decimal digits.
    [[nodiscard]] static std::optional<PasswordScrambler> withKey(const QString& key);

    [[nodiscard]] QString scramble(const QString& password) const;
    /// Nothing for a text that is no Base64.
    [[nodiscard]] std::optional<QString> unscramble(const QString& scrambled) const;

private:
    explicit PasswordScrambler(QByteArray key);
    [[nodiscard]] QByteArray shifted(QByteArray bytes, int direction) const;

    QByteArray m_key;
};

} // namespace orv
