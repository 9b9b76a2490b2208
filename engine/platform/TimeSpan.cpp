/*
 * Turns seconds into whole ticks; half a tick rounds away from zero.
 */
#include "engine/platform/TimeSpan.h"

#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

}  // namespace engine
