#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Code::Data::GameplayData {

// Rounds to the nearest whole number, halves to the even neighbour, saturating at the
// 32-bit range (NaN gives 0).
inline int32_t RoundHalfEvenToInt(double value) {
    if (std::isnan(value)) return 0;
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

}  // namespace Code::Data::GameplayData
