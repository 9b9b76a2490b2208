// The nearest-by-edge grid against a plain scan on random and sparse fields: the same entry and the same
// value for every query, ties going to the earliest entry.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "src/battle/systems/SideGrid.h"

namespace {

using Code::Systems::SideGrid;

struct Field {
    std::vector<engine::Vector2> positions;
    std::vector<float> sizes;
};

void ExpectSameAsScan(const Field& field, const std::vector<engine::Vector2>& queries) {
    SideGrid grid;
    grid.Build(field.positions, field.sizes);
    for (const engine::Vector2& q : queries) {
        float scanValue = 0.f;
        const int fromScan = SideGrid::NearestByScan(field.positions, field.sizes, q, scanValue);
        // Asked twice in a row, as a unit deciding and then refreshing its state does.
        for (int ask = 0; ask < 2; ++ask) {
            float gridValue = 0.f;
            const int fromGrid = grid.Nearest(q, gridValue);
            ASSERT_EQ(fromGrid, fromScan) << "query " << q.x << ", " << q.y << " over " << field.positions.size();
            ASSERT_EQ(gridValue, scanValue);
        }
    }
}

TEST(SideGridTest, RandomFieldsGiveTheScansAnswer) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int count = std::uniform_int_distribution<int>(0, 1500)(random);
        const float spread = std::uniform_real_distribution<float>(0.5f, 80.f)(random);
        std::uniform_real_distribution<float> coordinate(-spread, spread);
        std::uniform_real_distribution<float> size(0.f, 1.5f);
        Field field;
        for (int i = 0; i < count; ++i) {
            field.positions.push_back({coordinate(random), coordinate(random) * 0.4f});
            field.sizes.push_back(size(random));
        }
        std::vector<engine::Vector2> queries;
        std::uniform_real_distribution<float> wide(-3.f * spread, 3.f * spread);
        for (int i = 0; i < 300; ++i) queries.push_back({wide(random), wide(random)});
        // Queries standing on entries, as units close to their opponents do.
        for (int i = 0; i < count && i < 100; ++i) queries.push_back(field.positions[static_cast<size_t>(i)]);
        ExpectSameAsScan(field, queries);
    }
}

TEST(SideGridTest, ADenseArmyWithFarStragglersGivesTheScansAnswer) {
    // A packed army and a few units far ahead of it: most of the grid's cells are empty, and
    // queries from behind the army or among the stragglers cross wide empty stretches.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    std::uniform_real_distribution<float> size(0.8f, 1.2f);
    for (int stragglers : {1, 3, 12}) {
        Field field;
        for (int i = 0; i < 400; ++i) {
            field.positions.push_back({20.f + static_cast<float>(i / 19) * 1.1f + jitter(random),
                                       static_cast<float>(i % 19) - 6.f + jitter(random)});
            field.sizes.push_back(size(random));
        }
        for (int k = 0; k < stragglers; ++k) {
            field.positions.push_back({-40.f + static_cast<float>(k) * 3.f, static_cast<float>(k % 5) * 3.f - 6.f});
            field.sizes.push_back(size(random));
        }
        std::vector<engine::Vector2> queries;
        std::uniform_real_distribution<float> x(-80.f, 80.f);
        std::uniform_real_distribution<float> y(-20.f, 20.f);
        for (int i = 0; i < 400; ++i) queries.push_back({x(random), y(random)});
        ExpectSameAsScan(field, queries);
    }
}

TEST(SideGridTest, TiesGoToTheEarliestEntry) {
    // Units in formation on whole-number places, several on the same place, all of one size:
    // many queries have more than one nearest entry.
    Field field;
    for (int copy = 0; copy < 3; ++copy)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y) {
                field.positions.push_back({static_cast<float>(x), static_cast<float>(y)});
                field.sizes.push_back(0.5f);
            }
    std::vector<engine::Vector2> queries;
    for (int x = -30; x <= 50; ++x)
        for (int y = -10; y <= 20; ++y) queries.push_back({static_cast<float>(x) * 0.5f, static_cast<float>(y) * 0.5f});
    ExpectSameAsScan(field, queries);
}

TEST(SideGridTest, OddFieldsAreAnsweredToo) {
    Field line;  // every entry on one row
    for (int i = 0; i < 100; ++i) {
        line.positions.push_back({static_cast<float>(i) * 0.1f, 2.f});
        line.sizes.push_back(i % 3 == 0 ? 1.f : 0.2f);
    }
    Field stack;  // every entry on one place
    for (int i = 0; i < 64; ++i) {
        stack.positions.push_back({1.f, 1.f});
        stack.sizes.push_back(0.3f);
    }
    Field odd = stack;  // one entry that is not finite: scanned
    odd.positions[10] = {std::numeric_limits<float>::quiet_NaN(), 0.f};
    const std::vector<engine::Vector2> queries{{0.f, 0.f}, {1.f, 1.f},  {5.f, 2.f},    {-100.f, 50.f},
                                               {3.f, 2.f}, {9.9f, 2.f}, {1e6f, -1e6f}, {0.15f, 2.f}};
    ExpectSameAsScan(line, queries);
    ExpectSameAsScan(stack, queries);
    ExpectSameAsScan(odd, queries);
    ExpectSameAsScan(Field{}, queries);
}

TEST(SideGridTest, ARebuiltGridAnswersFromTheNewField) {
    // The same question after the units moved gets the new answer, not the last one.
    Field before;
    Field after;
    for (int i = 0; i < 64; ++i) {
        before.positions.push_back({static_cast<float>(i % 8), static_cast<float>(i / 8)});
        before.sizes.push_back(0.5f);
        // The same formation further on, listed the other way round.
        after.positions.push_back({static_cast<float>(7 - i % 8) + 20.f, static_cast<float>(7 - i / 8)});
        after.sizes.push_back(0.5f);
    }
    SideGrid grid;
    const engine::Vector2 q{30.f, 5.f};
    float value = 0.f;
    grid.Build(before.positions, before.sizes);
    const int first = grid.Nearest(q, value);
    grid.Build(after.positions, after.sizes);
    float scanValue = 0.f;
    const int expected = SideGrid::NearestByScan(after.positions, after.sizes, q, scanValue);
    EXPECT_NE(expected, first);
    EXPECT_EQ(grid.Nearest(q, value), expected);
    EXPECT_EQ(value, scanValue);
}

}  // namespace
