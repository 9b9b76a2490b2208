#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Code::Core {

// Local wall-clock moments as 100-nanosecond ticks since midnight, 1 January of year 1, and
// their fixed, culture-independent texts.
class LocalTime {
public:
    static constexpr int64_t TicksPerSecond = 10000000LL;
    static constexpr int64_t TicksPerMillisecond = 10000LL;

    // The local date and time now, from the platform clock.
    static int64_t NowTicks();

    // "yyyy-MM-dd HH:mm:ss".
    static std::string ToText(int64_t ticks);
    // "yyyy-MM-dd HH:mm:ss.fff".
    static std::string ToTextWithMilliseconds(int64_t ticks);
    // "yyyy-MM-dd-HH-mm-ss", for file names.
    static std::string ToFileStamp(int64_t ticks);
    // Reads "yyyy-MM-dd HH:mm:ss" back; nullopt for any other text or an impossible date.
    static std::optional<int64_t> ParseText(std::string_view text);

    // Civil fields to ticks; nullopt when a field is out of range.
    static std::optional<int64_t> FromFields(int year, int month, int day, int hour, int minute, int second);
};

}  // namespace Code::Core
