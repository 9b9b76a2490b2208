#pragma once

#include <cstdint>

namespace Code::Core {

// The game's uniform random source for ranges.
class GameRandom {
public:
    // A real from minInclusive to maxInclusive, both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // A whole number from minInclusive up to but not including maxExclusive.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
};

}  // namespace Code::Core
