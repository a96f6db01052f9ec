#pragma once

#include <QString>

/// Exact sums of numbers written in decimal digits, as answers give them, so that a value in one
/// unit is compared with the same value in another without rounding. A time such as "12:00" is
/// left as it is.
namespace orv::answerdecimals {

/// The digits of a number a power of ten larger: "0.6" by 3 places is "600".
[[nodiscard]] QString scaled(const QString& digits, int zeros);

/// The digits of a number a power of ten smaller: "600" by 3 places is "0.6".
[[nodiscard]] QString shrunk(const QString& digits, int places);

/// The digits of a number times a whole factor: "1.5" times 60 is "90".
[[nodiscard]] QString multiplied(const QString& digits, int factor);

/// The sum of two numbers without a sign: "7200" and "1800.5" make "9000.5".
[[nodiscard]] QString sum(const QString& first, const QString& second);

} // namespace orv::answerdecimals
