#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/RandomGenerator.h"

namespace engine {

// The engine's one uniform random source for game code. Unseeded it starts from system entropy;
// tests and the host seed it to make a run repeat.
class Random {
public:
    static void InitState(uint64_t seed);
    // The seed given to InitState, if any.
    static std::optional<uint64_t> Seed();

    // Uniform whole number in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform real in [min, maxInclusive]; both ends can come.
    static float Range(float min, float maxInclusive);
    // Uniform real in [0, 1], both ends included.
    static float Value();

    // A fresh seed for a generator made from the clock: the clock mixed with a count of the
    // seeds given so far, or, once InitState was called, that seed mixed with the count (which
    // InitState restarts).
    static uint64_t ClockSeed();

    // The generator behind the source, for draws the calls above do not cover.
    static RandomGenerator& Source();
};

}  // namespace engine
