/*
 * Shifts each byte of a Latin-1 password by a key digit and carries the result as Base64;
 * unscrambling runs the same shift backwards.
 */
#include "common/passwordscrambler.h"

#include <algorithm>

namespace orv {

std::optional<PasswordScrambler> PasswordScrambler::withKey(const QString& key)
{
    // Only ASCII digits pass, so toLatin1() yields exactly one byte for each.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (key.size() != keyLength || !std::all_of(key.begin(), key.end(), isDigit))
        return std::nullopt;
    return PasswordScrambler(key.toLatin1());
}

PasswordScrambler::PasswordScrambler(QByteArray key)
    : m_key(std::move(key))
{}

QString PasswordScrambler::scramble(const QString& password) const
{
    return QString::fromLatin1(shifted(password.toLatin1(), +1).toBase64());
}

std::optional<QString> PasswordScrambler::unscramble(const QString& scrambled) const
{
    const auto bytes = QByteArray::fromBase64Encoding(scrambled.toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(shifted(*bytes, -1));
}

// Adds the digit's character code, not its value: 'a' (97) with '3' (51) gives 148. The cast wraps
// at 256, so the opposite direction restores the byte. Index 0 uses key place 55, index 1 place 0,
// and index 56 place 55 again.
QByteArray PasswordScrambler::shifted(QByteArray bytes, int direction) const
{
    // The key runs one place behind the text, so the first character takes its last digit.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + direction * m_key[(i + keyLength - 1) % keyLength]);
    return bytes;
}

} // namespace orv
