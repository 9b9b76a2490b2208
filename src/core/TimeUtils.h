#pragma once

#include <string>

namespace Code::Core {

// Durations as texts.
class TimeUtils {
public:
    // Minutes and seconds of the duration, "mm:ss"; hours are not shown (3725 s gives 02:05).
    // Throws std::invalid_argument for NaN and std::overflow_error beyond the duration range.
    static std::string FormatTime(double timeInSeconds);
};

}  // namespace Code::Core
