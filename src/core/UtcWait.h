#pragma once

#include <cstdint>

namespace Code::Core {

// The one rule for waits stamped in UTC ticks (the altar upgrade, idle income, dungeon key
// refills, the daily record): whatever the wall clock did between two sessions, the time left is
// never negative and never more than the wait's full length, so a clock set back cannot stretch a
// wait and a clock set forward cannot pay or finish it more than once.
class UtcWait {
public:
    // What Repair changed, so the owner can log each repair once under its record's key.
    struct Repair {
        int64_t startTicks = 0;
        int64_t endTicks = 0;
        bool startMoved = false;  // the start lay in the future: the clock was set back
        bool endMoved = false;    // the end lay beyond start plus the full length
        bool Any() const { return startMoved || endMoved; }
    };

    // A wait running from start to end with fullTicks as its length, seen at now: a start in the
    // future is taken as now, and an end beyond start + fullTicks is brought back to it. An end at
    // or before its start is left as it is (the wait is over).
    static Repair RepairRunning(int64_t startTicks, int64_t endTicks, int64_t fullTicks, int64_t nowTicks);

    // The ticks left of a wait ending at endTicks, within 0..fullTicks.
    static int64_t RemainingTicks(int64_t endTicks, int64_t fullTicks, int64_t nowTicks);

    // The ticks passed since a stamp, within 0..maxTicks (a stamp in the future counts nothing).
    static int64_t ElapsedTicks(int64_t stampTicks, int64_t maxTicks, int64_t nowTicks);

    // a + b without wrapping past the ends of int64.
    static int64_t SaturatingAdd(int64_t a, int64_t b);
};

}  // namespace Code::Core
