#pragma once

#include <array>

namespace orv {

/// The value of each byte as a hex digit of either case, or -1.
inline constexpr std::array<signed char, 256> hexDigits = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < 10; ++digit)
        values['0' + digit] = static_cast<signed char>(digit);
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<signed char>(10 + digit);
        values['A' + digit] = static_cast<signed char>(10 + digit);
    }
    return values;
}();

/// The value of a hex digit of either case, or -1.
constexpr int hexDigit(char c)
{
    return hexDigits[static_cast<unsigned char>(c)];
}

} // namespace orv
