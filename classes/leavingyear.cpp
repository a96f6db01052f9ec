/*
 * Works out a calendar year from the typed year group and today's date.
 */
#include "classes/leavingyear.h"

#include "common/loosevalue.h"

namespace orv {

QString leavingYear(const QString& yeargroup, QDate today)
{
    constexpr int september = 9;
    constexpr int youngest = 5;
    constexpr int examYear = 11;
    constexpr int oldest = 13;

    const double typed = leadingInteger(yeargroup);
    // In October 2024 the coming summer is 2025, so Year 10 gives 2025 + 11 - 10 = 2026.
    const int comingSummer = today.year() + (today.month() >= september ? 1 : 0);
    return numberText(typed >= youngest && typed <= oldest ? comingSummer + examYear - typed
                                                           : typed);
}

} // namespace orv
