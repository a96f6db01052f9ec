#pragma once

#include <QDate>
#include <QString>

namespace orv {

/// The year in whose summer a student of that year group finishes Year 11. The app server takes any
/// number that is not one of Years 5 to 13 as it is.
[[nodiscard]] QString leavingYear(const QString& yeargroup, QDate today);

} // namespace orv
