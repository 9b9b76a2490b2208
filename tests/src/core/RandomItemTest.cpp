/*
 * Tests the weighted picker, the comparer it sorts by and the in-place shuffle. The picker sorts
 * the caller's list heaviest first, asks a roll function for a position along the summed positive
 * weights and returns the entry whose band holds it. Most tests pass in a fixed roll or draw, so
 * the outcome can be worked out by hand; the others seed the engine's random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/platform/Random.h"
#include "src/core/ListExtensions.h"
#include "src/core/RandomItem.h"
#include "src/core/WeightedRandomComparer.h"

using namespace Code::Core;

namespace {

// A minimal record whose id tells entries apart after sorting, also when their weights are equal.
struct Weighted : IWeightedRandom {
    Weighted(int idValue, float w) : id(idValue), weight(w) {}
    float GetWeight() const override { return weight; }
    void SetWeight(float value) override { weight = value; }
    int id;
    float weight;
};

std::vector<int> Ids(const std::vector<Weighted>& list) {
    std::vector<int> ids;
    for (const Weighted& w : list) ids.push_back(w.id);
    return ids;
}

// A roll fixed by the test: the given fraction of the total, or an exact value.
auto RollAt(float value) {
    // Ignores the total it is handed, so a test can also give a roll at or beyond the end of the
    // range.
    return [value](float) { return value; };
}

TEST(WeightedRandomComparer, OrdersHeaviestFirstWithNaNLast) {
    WeightedRandomComparer<Weighted> cmp;
    Weighted heavy(1, 3), light(2, 1), nan(3, std::numeric_limits<float>::quiet_NaN()), zero(4, 0), negZero(5, -0.0f);
    EXPECT_LT(cmp.Compare(heavy, light), 0);
    EXPECT_GT(cmp.Compare(light, heavy), 0);
    // Positive and negative zero count as equal.
    EXPECT_EQ(cmp.Compare(zero, negZero), 0);
    EXPECT_EQ(cmp.Compare(nan, nan), 0);
    EXPECT_GT(cmp.Compare(nan, light), 0);
    EXPECT_LT(cmp.Compare(light, nan), 0);
    // Irreflexive: a strict weak ordering never puts a record before itself.
    EXPECT_FALSE(cmp(nan, nan));
    EXPECT_FALSE(cmp(heavy, heavy));
}

TEST(RandomItem, SortsTheCallersListAndPicksByBand) {
    struct Case {
        std::vector<Weighted> input;
        float roll;
        int expectedId;
    };
    // With weights 3 and 1, the sorted list gives id 1 the band from 0 up to 3 and id 2 the rest.
    // A roll of 2.99 picks id 1 and a roll of 3 picks id 2, whatever order the input had.
    const Case cases[] = {
        {{{1, 3}, {2, 1}}, 0.0f, 1},       {{{2, 1}, {1, 3}}, 2.99f, 1}, {{{2, 1}, {1, 3}}, 3.0f, 2},
        {{{1, 3}, {2, 1}}, 4.0f, 2},        // the top of the range belongs to the last band
        {{{7, 2}}, 2.0f, 7},                // a single record, also for a roll equal to its weight
        {{{1, 0}, {2, 5}, {3, -1}}, 5.0f, 2},
        {{{1, 1}, {2, 1}}, 2.5f, 2},        // a roll past the total still lands on the last positive record
    };
    for (const Case& c : cases) {
        // Works on a copy, since the call reorders the list and the result points into it.
        std::vector<Weighted> list = c.input;
        Weighted* picked = RandomItem::GetRandomItemFromListWithWeight(list, RollAt(c.roll));
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->id, c.expectedId) << "roll " << c.roll;
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), WeightedRandomComparer<Weighted>()));
    }
}

TEST(RandomItem, GivesNothingWithoutPositiveWeight) {
    std::vector<Weighted> empty;
    EXPECT_EQ(RandomItem::GetRandomItemFromListWithWeight(empty, RollAt(0)), nullptr);
    EXPECT_TRUE(empty.empty());

    std::vector<Weighted> list{{1, -2}, {2, 0}, {3, std::numeric_limits<float>::quiet_NaN()}, {4, -1}};
    bool rolled = false;
    EXPECT_EQ(RandomItem::GetRandomItemFromListWithWeight(list, [&](float) { rolled = true; return 0.0f; }), nullptr);
    // With nothing to pick, the roll function is not called, so no random number is used up.
    EXPECT_FALSE(rolled);
    // The list is sorted even so: weights 0, -1, -2, then NaN.
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 4, 1, 3}));
}

TEST(RandomItem, ZeroWeightsMoveBackAndAreNeverPicked) {
    for (float roll : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        std::vector<Weighted> list{{1, 0}, {2, 1}, {3, -4}, {4, 1}};
        Weighted* picked = RandomItem::GetRandomItemFromListWithWeight(list, RollAt(roll));
        ASSERT_NE(picked, nullptr);
        EXPECT_GT(picked->weight, 0);
        // Both entries of weight 1 fill the front, so the zero lands at index 2 and the -4 at
        // index 3. The order of the two equal ones is left open.
        EXPECT_EQ(list[2].id, 1);
        EXPECT_EQ(list[3].id, 3);
    }
}

TEST(RandomItem, WorksOverHandlesAndTheGameSource) {
    engine::Random::InitState(20260314);
    std::vector<std::shared_ptr<Weighted>> list{std::make_shared<Weighted>(1, 1), std::make_shared<Weighted>(2, 9)};
    for (int i = 0; i < 50; ++i) {
        auto* picked = RandomItem::GetRandomItemFromListWithWeight(list);
        ASSERT_NE(picked, nullptr);
        // For a list of handles the result points to the handle in the list, hence the double
        // dereference.
        EXPECT_TRUE((*picked)->id == 1 || (*picked)->id == 2);
    }
    EXPECT_EQ(list.front()->id, 2);
}

TEST(ListExtensions, ShufflesInPlaceKeepingEveryElement) {
    engine::Random::InitState(20260314);
    std::vector<int> none;
    ListExtensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{5};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});

    // Fisher-Yates from the back with every draw 0: each element moves to the front in turn.
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> draws;
    // Returning the low bound swaps the last open position with index 0 each time: 1 2 3 4 becomes
    // 4 2 3 1, then 3 2 4 1, then 2 3 4 1. The upper bounds run 4, 3, 2, as a single remaining
    // element needs no draw.
    ListExtensions::Shuffle(list, [&](int lo, int hiExclusive) {
        draws.push_back(hiExclusive);
        return lo;
    });
    EXPECT_EQ(draws, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));

    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<int> pair{1, 2};
        ListExtensions::Shuffle(pair);
        swapped += pair[0] == 2;
        std::sort(pair.begin(), pair.end());
        ASSERT_EQ(pair, (std::vector<int>{1, 2}));
    }
    // A fair shuffle swaps about 200 of the 400 pairs, with a standard deviation of 10, so these
    // limits are eight deviations away and catch only a gross bias.
    EXPECT_GT(swapped, 120);
    EXPECT_LT(swapped, 280);
}

}  // namespace
