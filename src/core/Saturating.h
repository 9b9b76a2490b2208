#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Code::Core {

// Counts that stop at the ends of their type instead of wrapping round to the other end: the
// wallet, the idle income's waiting units, attempt counters and the playtime in seconds.
struct Saturating {
    // a + b, held within the range of int32.
    static int32_t Add(int32_t a, int64_t b) {
        int64_t sum = 0;
        if (__builtin_add_overflow(static_cast<int64_t>(a), b, &sum))
            return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        return ToInt32(sum);
    }

    static int32_t ToInt32(int64_t value) {
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // The whole part of a real number as int64, the ends of int64 for what lies past them and 0
    // for NaN.
    static int64_t ToInt64(double value) {
        if (std::isnan(value)) return 0;
        // 2^63 is exact as a double; every double below it converts.
        constexpr double kLimit = 9223372036854775808.0;
        if (value >= kLimit) return std::numeric_limits<int64_t>::max();
        if (value < -kLimit) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(value);
    }
};

}  // namespace Code::Core
