/*
 * Checks how heights are handed to a line of units, in two static steps: one generates evenly
 * spaced heights around the middle of a band, the other reorders them from the middle outwards.
 * The table runs both in a chain, the last test takes each alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "src/abilities/InventorySystem.h"

using Code::Systems::InventorySystem;

namespace {

struct FormationCase {
    const char* name;
    int count;
    std::vector<float> heights;
};

// The row as its test name reads in the runner's list.
void PrintTo(const FormationCase& c, std::ostream* os) { *os << c.name; }

class Formation : public ::testing::TestWithParam<FormationCase> {};

}  // namespace

// The default band (-5 to 11, divider 5): the heights handed out to the shuffled units in order.
TEST_P(Formation, HeightsAlternateAroundTheMiddle) {
    const FormationCase& c = GetParam();
    const std::vector<float> heights = InventorySystem::CustomMidAlternateSort(
        InventorySystem::GenerateAlternatingYPositionsWithBase(-5.f, 11.f, c.count, 5));
    ASSERT_EQ(heights.size(), c.heights.size());
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.heights[i], 0.001f) << "height " << i;
}

// The band is 16 high with its middle at 3. Six units exceed the divider, so the spacing is 16 / 6
// = 2.667, giving 3, 5.667, 0.333, 8.333, -2.333 and -5; three units keep 16 / 5 = 3.2.
INSTANTIATE_TEST_SUITE_P(DefaultBand, Formation,
                         ::testing::Values(FormationCase{"Three", 3, {3.f, 6.2f, -0.2f}},
                                           FormationCase{"Six", 6, {3.f, 5.667f, 0.333f, 8.333f, -2.333f, -5.f}},
                                           // Below the divider the spacing stays 16 / 5.
                                           FormationCase{"Two", 2, {3.f, -0.2f}}),
                         [](const ::testing::TestParamInfo<FormationCase>& info) { return std::string(info.param.name); });

TEST(FormationHeights, EdgeCases) {
    EXPECT_TRUE(InventorySystem::GenerateAlternatingYPositionsWithBase(-5.f, 11.f, 0, 5).empty());
    EXPECT_TRUE(InventorySystem::GenerateAlternatingYPositionsWithBase(-5.f, 11.f, 3, 0).empty());
    EXPECT_TRUE(InventorySystem::CustomMidAlternateSort({}).empty());
    // With four values the start is index 2, the upper of the two middle ones; then right, left,
    // and what remains on the left.
    EXPECT_EQ(InventorySystem::CustomMidAlternateSort({0.f, 1.f, 2.f, 3.f}), (std::vector<float>{2.f, 3.f, 1.f, 0.f}));
    // Unsorted input gives the order of the sorted values 0 to 4: middle 2, then 3, 1, 4, 0.
    EXPECT_EQ(InventorySystem::CustomMidAlternateSort({4.f, 0.f, 3.f, 1.f, 2.f}),
              (std::vector<float>{2.f, 3.f, 1.f, 4.f, 0.f}));
}
