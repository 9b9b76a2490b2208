/*
 * Bounds waiting times by pure arithmetic on tick counts, with the current time passed in by the
 * caller. A negative full length or maximum is treated as 0.
 */
#include "src/core/UtcWait.h"

#include <algorithm>
#include <limits>

namespace Code::Core {

int64_t UtcWait::SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

UtcWait::Repair UtcWait::RepairRunning(int64_t startTicks, int64_t endTicks, int64_t fullTicks, int64_t nowTicks) {
    Repair repair{startTicks, endTicks};
    const int64_t full = std::max<int64_t>(0, fullTicks);
    // The start is corrected first because the latest end is derived from it. With start 100, end
    // 400, length 50 and now 80, the start becomes 80 and the end 130.
    if (repair.startTicks > nowTicks) {
        repair.startTicks = nowTicks;
        repair.startMoved = true;
    }
    const int64_t latestEnd = SaturatingAdd(repair.startTicks, full);
    if (repair.endTicks > latestEnd) {
        repair.endTicks = latestEnd;
        repair.endMoved = true;
    }
    return repair;
}

int64_t UtcWait::RemainingTicks(int64_t endTicks, int64_t fullTicks, int64_t nowTicks) {
    const int64_t full = std::max<int64_t>(0, fullTicks);
    if (endTicks <= nowTicks) return 0;
    // end - now can overflow only when it exceeds any full length.
    int64_t left = 0;
    if (__builtin_sub_overflow(endTicks, nowTicks, &left)) return full;
    return std::min(left, full);
}

int64_t UtcWait::ElapsedTicks(int64_t stampTicks, int64_t maxTicks, int64_t nowTicks) {
    const int64_t max = std::max<int64_t>(0, maxTicks);
    // Past this line the difference is positive, so an overflow below can only mean more than max.
    if (stampTicks >= nowTicks) return 0;
    int64_t passed = 0;
    if (__builtin_sub_overflow(nowTicks, stampTicks, &passed)) return max;
    return std::min(passed, max);
}

}  // namespace Code::Core
