#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace engine {

// The wall clock that game code reads dates from: UTC and local time. Tests (and the host) may
// fix it at a moment, shift it by an offset, advance it, and give local time a fixed offset
// from UTC in place of the system's time zone.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    // Today's local date at midnight.
    static DateTime Today() { return Now().Date(); }

    // UTC moment to local time and back, in the current local time zone. A local time that a
    // daylight-saving change skips or repeats is resolved as the system resolves it.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    // The clock stands still at utc until changed.
    static void SetFixedUtc(DateTime utc);
    // The clock runs with the real time plus offset (drops a fixed moment).
    static void SetOffset(TimeSpan offset);
    // Moves the clock on by span, whether fixed or running.
    static void Advance(TimeSpan span);
    // Local time is UTC plus offset, with no daylight saving.
    static void SetLocalOffset(TimeSpan offset);
    // Local time follows the system's time zone again.
    static void UseSystemTimeZone();
    // Real time and the system's time zone.
    static void Reset();
};

}  // namespace engine
