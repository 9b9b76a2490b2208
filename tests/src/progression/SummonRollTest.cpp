/*
 * Rolls summon tiers and item levels through a real AltarManager and checks which results can
 * occur, in what proportion, and that a seed repeats them. The altar level picks the weights, and
 * it reaches the manager through a save record that AltarAtLevel stores before Init. Tests then
 * call the roll methods directly and gather the results in a set or a count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "tests/src/progression/SummonFixture.h"

using Code::Data::GameplayData::RarityType;
using Code::Managers::AltarManager;
using Code::Managers::AltarSaveData;
using Code::Managers::CurrencyManager;

namespace {

class SummonRollTest : public summontest::SummonTest {
protected:
    // The record has to be in the store before Init, which is where the new manager picks up its
    // level. The caller owns the altar, and it must go before the fixture's bus, settings and
    // wallet, whose addresses it was given.
    std::unique_ptr<AltarManager> AltarAtLevel(int32_t level) {
        AltarSaveData record;
        record.altarLevel = level;
        Store().SetString(AltarManager::AltarSaveKey, engine::WriteJson(record));
        auto altar = std::make_unique<AltarManager>();
        altar->SetDependencies(bus.get(), &settings, &wallet, nullptr);
        altar->Init();
        return altar;
    }
    // Every outcome of many rolls.
    template <class Roll>
    static std::set<int32_t> Outcomes(Roll roll, int times = 300) {
        // A set drops repeats, so the comparison shows both a value that should never come and one
        // that never came. The rarest expected value is a level of weight 10 among 220: missing it
        // in 300 rolls has a chance below one in a million.
        std::set<int32_t> seen;
        for (int i = 0; i < times; ++i) seen.insert(roll());
        return seen;
    }

    CurrencyManager wallet;
};

struct TierCase {
    const char* name;
    int32_t level;
    bool extraSummon;
    int32_t cost;
    std::set<int32_t> tiers;
};

}  // namespace

TEST_F(SummonRollTest, TierComesFromTheLevelsWeightsOrTheNextLevelsWithExtraSummoning) {
    const TierCase cases[] = {
        {"level 1: Common and Uncommon", 1, false, 1, {1, 2}},
        {"level 1 extra: level 2 adds Rare", 1, true, 3, {1, 2, 3}},
        {"level 2 extra: only Epic at level 3", 2, true, 3, {4}},
        {"level 3: only Epic", 3, false, 1, {4}},
        {"level 3 extra: weights 0, 0, 5 at level 4", 3, true, 3, {3}},
        {"top level extra: the last row", 4, true, 3, {3}},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto altar = AltarAtLevel(c.level);
        EXPECT_FALSE(altar->IsExtraSummon());
        // The call flips the switch, so the check for false just above is what makes a single call
        // mean "on".
        if (c.extraSummon) altar->ToggleExtraSummon();
        EXPECT_EQ(altar->IsExtraSummon(), c.extraSummon);
        EXPECT_EQ(altar->CurrentSummonCost(), c.cost);
        EXPECT_EQ(Outcomes([&] { return altar->GetRandomTier(); }), c.tiers);
    }
}

TEST_F(SummonRollTest, ExtraAndAutoSummonLastOneRun) {
    auto altar = AltarAtLevel(1);
    altar->ToggleExtraSummon();
    altar->SetAutoSummon(true);
    EXPECT_TRUE(altar->IsAutoSummon());
    altar->OnDestroy();
    // The second manager starts from the same store with altar level 1. Both switches are off
    // again and the cost is back from 3 to 1, so neither was carried over by the save.
    auto again = std::make_unique<AltarManager>();
    again->SetDependencies(bus.get(), &settings, &wallet, nullptr);
    again->Init();
    EXPECT_FALSE(again->IsExtraSummon());
    EXPECT_FALSE(again->IsAutoSummon());
    EXPECT_EQ(again->CurrentSummonCost(), 1);
}

TEST_F(SummonRollTest, TierWeightsAreFollowedInProportion) {
    auto altar = AltarAtLevel(1);
    int uncommon = 0;
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) uncommon += altar->GetRandomTier() == 2;
    // Weights 80 and 15: Uncommon about 15.8% of the rolls.
    EXPECT_NEAR(static_cast<double>(uncommon) / rolls, 15.0 / 95.0, 0.03);
}

struct LevelCase {
    const char* name;
    int32_t stageID;
    RarityType rarity;
    std::set<int32_t> levels;
};

TEST_F(SummonRollTest, ItemLevelComesFromTheStagesRangeByFallingWeights) {
    // A result of 0 stands for "no usable range" and is not a level that was rolled. A
    // single-level range such as Rare's needs no luck and gives 4 each time.
    const LevelCase cases[] = {
        {"range 3..7, level 7 weighs 0", 1, RarityType::Common, {3, 4, 5, 6}},
        {"a range of one level", 1, RarityType::Rare, {4}},
        {"min above max", 1, RarityType::Uncommon, {0}},
        {"no range given", 1, RarityType::Godly, {0}},
        {"None has no range", 1, RarityType::None, {0}},
        {"the second row", 2, RarityType::Uncommon, {5, 6}},
        {"a stage without a row takes the last", 99, RarityType::Common, {9}},
    };
    auto altar = AltarAtLevel(1);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Outcomes([&] { return altar->GetItemLevelsData(c.stageID, c.rarity); }), c.levels);
    }
}

TEST_F(SummonRollTest, ItemLevelRollLogsItsWeightsHeaviestFirst) {
    auto altar = AltarAtLevel(1);
    const int32_t level = altar->GetItemLevelsData(1, RarityType::Common);
    // Weights start at 100 for the lowest level and drop by 30 for each level above it, stopping
    // at 0: 100, 70, 40, 10, 0. The line ends with the level that was returned, so the roll is
    // kept in a variable first.
    EXPECT_TRUE(Logged("AltarManager: All weighted data: **Level:3/Weight:100.0 | Level:4/Weight:70.0 | "
                       "Level:5/Weight:40.0 | Level:6/Weight:10.0 | Level:7/Weight:0.0** Final Level " +
                       std::to_string(level)));
    Code::Data::GameplayData::ItemLevelsInstance row;
    row.epicMin = 4;
    row.epicMax = 6;
    // Both ends of the range belong to the list: 4 to 6 gives three levels.
    EXPECT_EQ(AltarManager::GetItemLevels(RarityType::Epic, row), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(SummonRollTest, SeededSummonsRepeat) {
    auto rolls = [&] {
        // Seeding comes before the altar is built, so both runs start from the same random state
        // whatever is drawn on the way.
        engine::Random::InitState(77);
        auto altar = AltarAtLevel(1);
        altar->ToggleExtraSummon();
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int i = 0; i < 20; ++i) {
            const int32_t tier = altar->GetRandomTier();
            out.emplace_back(tier, altar->GetItemLevelsData(1, static_cast<RarityType>(tier)));
        }
        return out;
    };
    const auto first = rolls();
    EXPECT_EQ(rolls(), first);
    for (const auto& [tier, level] : first) {
        SCOPED_TRACE(tier);
        if (tier == 1) { EXPECT_TRUE(level >= 3 && level <= 6); }
        // Stage 1 has its Uncommon minimum above the maximum, so every tier 2 roll ends with level
        // 0.
        if (tier == 2) { EXPECT_EQ(level, 0); }
        if (tier == 3) { EXPECT_EQ(level, 4); }
    }
}

TEST_F(SummonRollTest, DebugOverviewShowsTiersWeightsAndRanges) {
    auto altar = AltarAtLevel(1);
    // Each cell is padded to seven characters before its bar, and weights carry one decimal.
    EXPECT_EQ(altar->GetAltarStats(),
              "T1     |T2     |T3     |T4     |T5     |T6     |T7     |T8     \n"
              "80.0   |15.0   |0.0    |0.0    |0.0    |0.0    |0.0    |0.0    \n");
}
