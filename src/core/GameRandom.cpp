/*
 * Draws uniform numbers from one generator shared by the process and seeded on first use.
 */
#include "src/core/GameRandom.h"

#include <cmath>
#include <random>

namespace Code::Core {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

float GameRandom::Range(float minInclusive, float maxInclusive) {
    // The negated test also catches NaN bounds.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // The distribution leaves out its upper end, so the next double above makes maxInclusive
    // reachable.
    std::uniform_real_distribution<double> d(minInclusive, std::nextafter(static_cast<double>(maxInclusive), 1e300));
    float v = static_cast<float>(d(Generator()));
    return v > maxInclusive ? maxInclusive : v;
}

int32_t GameRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int32_t> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

}  // namespace Code::Core
