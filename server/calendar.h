#pragma once

#include "common/accountfields.h"

#include <QDate>

namespace orv::server {

using accountfields::firstYearGroup;
using accountfields::lastYearGroup;

/// The calendar year in whose summer today's pupils of `yeargroup` finish Year 11. Students are
/// stored by this, so they move up each September without anything being rewritten.
[[nodiscard]] inline int leavingYearOf(int yeargroup, QDate today)
{
    constexpr int september = 9;
    constexpr int leavingYearGroup = 11;
    const int summer = today.year() + (today.month() >= september ? 1 : 0);
    return summer + leavingYearGroup - yeargroup;
}

[[nodiscard]] inline int yearGroupOf(int leavingYear, QDate today)
{
    return leavingYearOf(0, today) - leavingYear;
}

/// Names the week, Monday to Sunday, that holds `day`.
[[nodiscard]] inline qint64 weekOf(QDate day)
{
    return day.toJulianDay() - (day.dayOfWeek() - Qt::Monday);
}

} // namespace orv::server
