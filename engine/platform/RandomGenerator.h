#pragma once

#include <cstdint>

namespace engine {

// A seeded pseudo-random generator: xoshiro256** (Blackman and Vigna) with its state filled from
// the seed by splitmix64. The same seed gives the same sequence on every machine and build.
// Bounded draws use Lemire's multiply-and-reject method, so they carry no modulo bias.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed);
    // A generator seeded from the clock (Random::ClockSeed): two made at the same moment still
    // differ, and after Random::InitState the seeds follow from that seed, so a seeded run repeats.
    static RandomGenerator FromClock();

    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t NextBelow(uint32_t bound);
    // Uniform in [0, 2147483647).
    int32_t Next();
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int32_t Next(int32_t maxExclusive);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int32_t Next(int32_t min, int32_t maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();

    // One step of splitmix64: advances x and returns a well-mixed word.
    static uint64_t SplitMix(uint64_t& x);
    // Uniform on the grid k / 2^24 for k in 0..2^24: both 0 and 1 can come.
    float NextUnitInclusive();

private:
    uint64_t state_[4];
};

}  // namespace engine
