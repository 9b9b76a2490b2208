/*
 * Stores a duration as one signed 64-bit tick count, on which the operators work directly. The
 * factories taking minutes, hours or days convert to seconds and share the rounding in
 * FromSeconds, while the Total getters convert back to double. DateTime counts in the same unit,
 * so spans add to its ticks without conversion.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    // 864000000000 ticks, too many for 32 bits, which is why these constants are int64_t.
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    // FromMinutes(1.5) passes on 90 seconds and gives 900000000 ticks.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The cast comes before the division so the fraction survives: 15000000 ticks give 1.5.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
    // Compares ticks_, the sole data member, and also provides equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private and explicit, so callers must name the unit through a factory such as FromTicks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace engine
