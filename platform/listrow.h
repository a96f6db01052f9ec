#pragma once

#include <QString>
#include <QVariantMap>

namespace orv {

/// The frames of the plain row template, textselect. Other templates use them where they fit.
namespace rowframe {
inline constexpr int stripe = 2;
inline constexpr int otherStripe = 3;
inline constexpr int wrong = 4; ///< also off, and not in place
inline constexpr int right = 6; ///< also on, and the user's own row
inline constexpr int chosen = 7;
inline constexpr int highlighted = 8;
inline constexpr int task = 9;
inline constexpr int results = 10;
inline constexpr int usageData = 11;
inline constexpr int leagueTable = 12;

/// Frames 2 and 3 in turn, from 2.
[[nodiscard]] constexpr int stripeAt(qsizetype position)
{
    return position % 2 == 0 ? stripe : otherStripe;
}
} // namespace rowframe

/// What one row of a ScrollList shows.
struct ListRow
{
    QString text;
    int frame = 1;
    QVariantMap values;  ///< whatever else its template shows
    QString layout;      ///< its template's name, in a list that has more than one
    bool wired = true;   ///< whether the row itself takes taps, apart from its buttons
    bool guarded = true; ///< in a list with a tap guard, whether the guard may refuse its taps
};

} // namespace orv
