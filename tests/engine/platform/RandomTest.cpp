/*
 * Checks the random source: equal seeds give equal draws, generators made from the clock follow
 * the engine seed, integer ranges leave out their upper end while float ranges include it, and
 * bounded draws are even. Random keeps one static state that the tests share, so each test using
 * it seeds it with InitState before checking values. A RandomGenerator carries its own state,
 * seeded through its constructor.
 */
#include "engine/platform/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/RandomGenerator.h"

using engine::Random;
using engine::RandomGenerator;

namespace {

// Seeds whose first unit draw lands exactly on an end of [0, 1], found by search.
constexpr uint64_t kSeedFirstUnitIsOne = 8280086;
constexpr uint64_t kSeedFirstUnitIsZero = 15115159;

// Seeds first, then interleaves the three kinds of draw, 150 values in all, so equal vectors show
// that the whole mixed sequence repeated.
std::vector<float> Draws(uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::Range(-100, 100)));
        out.push_back(Random::Range(-2.5f, 7.5f));
        out.push_back(Random::Value());
    }
    return out;
}

}  // namespace

TEST(Random, SeededSourceRepeats) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));

    RandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU64(), b.NextU64());
}

TEST(Random, ClockGeneratorsDifferAndFollowTheEngineSeed) {
    RandomGenerator first = RandomGenerator::FromClock();
    RandomGenerator second = RandomGenerator::FromClock();
    EXPECT_NE(first.NextU64(), second.NextU64());

    // Each run seeds again, so both runs must give the same three values, while the generators
    // within one run must still differ from one another.
    auto run = [] {
        Random::InitState(99);
        std::vector<int> out;
        for (int g = 0; g < 3; ++g) {
            RandomGenerator generator = RandomGenerator::FromClock();
            out.push_back(generator.Next());
        }
        return out;
    };
    const auto once = run();
    EXPECT_EQ(run(), once);
    EXPECT_EQ(std::set<int>(once.begin(), once.end()).size(), 3u);
}

TEST(Random, IntRangeExcludesItsUpperEnd) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        ASSERT_EQ(Random::Range(3, 4), 3);
        ASSERT_EQ(Random::Range(-5, -4), -5);
        // This span holds 2^32 - 1 values, more than an int can count, so a width taken as a
        // signed difference would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(kSeedFirstUnitIsOne);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    // A draw advances the state, so the seed is set again to get the same first draw.
    Random::InitState(kSeedFirstUnitIsOne);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::InitState(kSeedFirstUnitIsOne);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);  // exactly the end, not a rounding short of it

    Random::InitState(kSeedFirstUnitIsZero);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    Random::InitState(kSeedFirstUnitIsZero);
    EXPECT_EQ(Random::Value(), 0.0f);

    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, BoundedDrawsAreEven) {
    RandomGenerator generator(11);
    constexpr int kBuckets = 6, kDraws = 60000;
    int counts[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[generator.Next(kBuckets)];
    for (int count : counts) {
        // 60000 draws over 6 buckets average 10000 each, so the bounds are 9500 and 10500.
        EXPECT_GT(count, kDraws / kBuckets * 95 / 100);
        EXPECT_LT(count, kDraws / kBuckets * 105 / 100);
    }
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double d = generator.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
        ASSERT_GE(generator.Next(), 0);
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}
