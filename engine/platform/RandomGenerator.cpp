/*
 * Produces raw 64-bit words from four words of state and shapes them into bounded integers and
 * reals. The integer ranges and NextUnitInclusive go through NextBelow, which may use more than
 * one word per call, while NextDouble uses exactly one.
 */
#include "engine/platform/RandomGenerator.h"

#include "engine/platform/Random.h"

namespace engine {

uint64_t RandomGenerator::SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// k must lie in 1 to 63, as a shift by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) {
    // SplitMix advances the local seed, so the four words differ and cannot all be zero, a state
    // the generator would never leave.
    for (auto& word : state_) word = SplitMix(seed);
}

RandomGenerator RandomGenerator::FromClock() { return RandomGenerator(Random::ClockSeed()); }

uint64_t RandomGenerator::NextU64() {
    // The result comes from the state before it is advanced.
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

uint32_t RandomGenerator::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    uint64_t product = static_cast<uint64_t>(NextU32()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound, the number of draws to reject. For bound 3 it is 1, so only low
        // 0 is redrawn and the other 2^32 - 1 draws split evenly. Being below bound, it is worth
        // computing only when low is too.
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int32_t RandomGenerator::Next() { return static_cast<int32_t>(NextBelow(2147483647u)); }

int32_t RandomGenerator::Next(int32_t maxExclusive) {
    return maxExclusive <= 0 ? 0 : static_cast<int32_t>(NextBelow(static_cast<uint32_t>(maxExclusive)));
}

int32_t RandomGenerator::Next(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span of two int32_t values can exceed int32_t, though it fits
    // uint32_t.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + NextBelow(span));
}

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float RandomGenerator::NextUnitInclusive() {
    constexpr uint32_t kSteps = 1u << 24;
    return static_cast<float>(NextBelow(kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace engine
