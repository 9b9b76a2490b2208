#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {

// A calendar date and time of day in the proleptic Gregorian calendar, from 0001-01-01 00:00:00
// to 9999-12-31 23:59:59.9999999, held as ticks of 100 ns since 0001-01-01 00:00:00. It carries
// no time zone: the clock that made it says whether it reads as UTC or local time.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // "yyyy-MM-dd HH:mm:ss": the form of stored date texts.
    static constexpr const char* SortableForm = "yyyy-MM-dd HH:mm:ss";
    // "MM/dd/yyyy HH:mm:ss": the general date-and-time form of the culture-independent locale.
    static constexpr const char* GeneralForm = "MM/dd/yyyy HH:mm:ss";

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    // Throws std::out_of_range outside the calendar's range.
    static DateTime FromTicks(int64_t ticks);
    // Throws std::invalid_argument for a date or time that does not exist (2023-02-29, 24:00).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMillisecond % 1000); }
    // The same day at midnight.
    DateTime Date() const { return DateTime(ticks_ - TicksOfDay()); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(TicksOfDay()); }

    // These throw std::out_of_range when the result leaves the calendar's range.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Text by a fixed pattern: yyyy, MM, dd, HH, mm, ss, fff (milliseconds) and fffffff (ticks)
    // are replaced with zero-padded numbers; every other character stands as written.
    std::string ToString(std::string_view pattern = SortableForm) const;
    // Reads text written exactly by pattern (same tokens); nothing when it does not fit or
    // names a date that does not exist.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // Reads the sortable or the general form, optionally with a fraction of a second (".fffffff",
    // up to seven digits) after the seconds.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t TicksOfDay() const { return ticks_ % TimeSpan::TicksPerDay; }
    int64_t ticks_ = 0;
};

}  // namespace engine
