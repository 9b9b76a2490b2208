/*
 * Holds one shared generator that the Range and Value draws go through, next to a separate stream
 * of seeds for other generators. ClockSeed does not draw from the shared generator, so making new
 * generators leaves its sequence unchanged.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {

namespace {

struct SourceState {
    std::optional<uint64_t> seed;
    uint64_t clockSeeds = 0;
    RandomGenerator generator{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32)};
};

SourceState& State() {
    static SourceState state;
    return state;
}

}  // namespace

// Restarts the generator and the seed count together, so both streams repeat. The generator is
// assigned in place, so references from Source stay valid.
void Random::InitState(uint64_t seed) {
    State().seed = seed;
    State().clockSeeds = 0;
    State().generator = RandomGenerator(seed);
}

uint64_t Random::ClockSeed() {
    auto& state = State();
    uint64_t base = state.seed ? *state.seed ^ 0xC2B2AE3D27D4EB4Full
                               : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The count sets apart two calls that read the same clock time.
    base += ++state.clockSeeds * 0x9E3779B97F4A7C15ull;
    return RandomGenerator::SplitMix(base);
}

std::optional<uint64_t> Random::Seed() { return State().seed; }

RandomGenerator& Random::Source() { return State().generator; }

int Random::Range(int min, int maxExclusive) { return Source().Next(min, maxExclusive); }

float Random::Value() { return Source().NextUnitInclusive(); }

float Random::Range(float min, float maxInclusive) {
    const float unit = Value();
    // The ends are returned directly, because the formula below could round to a neighbouring
    // value.
    if (unit >= 1.0f) return maxInclusive;
    if (unit <= 0.0f) return min;
    const float value = min + (maxInclusive - min) * unit;
    // Rounding must not carry the result past either end.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

}  // namespace engine
