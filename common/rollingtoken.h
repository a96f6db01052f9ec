#pragma once

#include <QString>

namespace orv {

/// The token that an activity save must carry. The sign-in reply gives the first seed, and each
/// accepted save the next.
class RollingToken
{
public:
    RollingToken() = default;
    RollingToken(const QString& userid, const QString& seed);

    /// Lower-case hex.
    [[nodiscard]] const QString& text() const { return m_digest; }

private:
    QString m_digest;
};

} // namespace orv
