/*
 * Converts seconds to whole ticks and cuts minutes and seconds out of them, dropping fractions, so
 * 59.99 s shows as 00:59.
 */
#include "src/core/TimeUtils.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "src/core/CompositeFormat.h"

namespace Code::Core {

std::string TimeUtils::FormatTime(double timeInSeconds) {
    if (std::isnan(timeInSeconds))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Durations count 100-nanosecond ticks in 64 bits.
    double ticks = timeInSeconds * 10000000.0;
    // The upper literal rounds to 2^63 as a double, so the strict comparison keeps out the first
    // value that the cast to int64 cannot hold.
    if (!(ticks < 9223372036854775807.0 && ticks > -9223372036854775808.0))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    int64_t whole = static_cast<int64_t>(ticks);
    int64_t minutes = (whole / 600000000LL) % 60;
    int64_t seconds = (whole / 10000000LL) % 60;
    return CompositeFormat::Format("{0:D2}:{1:D2}", {minutes, seconds});
}

}  // namespace Code::Core
