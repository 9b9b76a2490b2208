/*
 * Checks the lookups UnitManager offers over the unit catalogue, the list of unlocked heroes, and
 * the enemy memory it reads from the store. Most tests call Start first, which brings up the game
 * that Units() reaches into. Anything the manager should find in the store has to be written
 * before that call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/src/progression/CampaignFixture.h"

namespace {

using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;
using Code::Managers::UnitManager;

class UnitCatalogue : public campaigntest::CampaignTest {
protected:
    UnitManager& Units() { return game->unit; }
};

TEST_F(UnitCatalogue, LookupsFollowCatalogueOrder) {
    Start();
    ASSERT_NE(Units().GetUnitData(100), nullptr);
    EXPECT_EQ(Units().GetUnitData(100)->visual, "archer_1");
    // An unknown id gives null, so callers must test the pointer before they use it.
    EXPECT_EQ(Units().GetUnitData(4242), nullptr);
    EXPECT_EQ(Units().GetUnitData(UnitType::Knight, 1)->id, 620);
    EXPECT_EQ(Units().GetUnitData(UnitType::Knight, 7), nullptr);
    EXPECT_EQ(Units().GetUnitIconByTypeId(UnitType::Knight, 1), "icon_knight_1");
    EXPECT_EQ(Units().GetUnitIconByTypeId(UnitType::Hunter, 1), std::nullopt);

    EXPECT_TRUE(Units().GetPreviousTierUnitData(1, UnitType::Archer).empty());
    std::vector<int32_t> lower;
    for (const auto& unit : Units().GetPreviousTierUnitData(3, UnitType::Archer)) lower.push_back(unit->id);
    EXPECT_EQ(lower, (std::vector<int32_t>{100, 101, 103}));

    // The dictionary comes back as a copy: clearing it below leaves the manager's own at two
    // entries.
    auto projectiles = Units().GetProjectileDictionary();
    EXPECT_EQ(projectiles.size(), 2u);
    EXPECT_EQ(projectiles[static_cast<UnitProjectileType>(10)], "Prefabs/Projectiles/Arrow");
    projectiles.clear();
    EXPECT_EQ(Units().GetProjectileDictionary().size(), 2u);
    EXPECT_EQ(Units().GetProjectileIcon("catapult_1"), "stone_large");
    EXPECT_EQ(Units().GetUnitCategoryIcon("MeleeUnit"), "icon_melee");
    EXPECT_EQ(Units().GetUnitIconByName("nothing"), std::nullopt);
}

TEST_F(UnitCatalogue, UnlockedHeroesOncePerType) {
    Start();
    std::vector<int32_t> ids;
    for (const auto& unit : Units().GetUnlockedSpecialUnits()) ids.push_back(unit->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{660}));  // Pope has no gate
    // Progress is changed in the live save data and the next call sees it without a new Start.
    game->stage.stageSaveData.lastCompletedStageID = 201;
    ids.clear();
    for (const auto& unit : Units().GetUnlockedSpecialUnits()) ids.push_back(unit->id);
    // One id for each type, in catalogue order and not sorted: 750 stands before 710.
    EXPECT_EQ(ids, (std::vector<int32_t>{620, 660, 750, 710}));
}

TEST_F(UnitCatalogue, EnemyCollectionMemory) {
    // The x and the empty piece are skipped, and 3 and 7 are still read.
    Store().SetString(UnitManager::SeenEnemiesKey, "3,x,,7");
    // For a repeated key the first type wins, so 5 stays Footman. The 7 has no type and Dragon is
    // no known type, so both are dropped, while 100 is accepted as the number of Archer.
    Store().SetString(UnitManager::CollectedEnemiesKey, "5:Footman,5:Archer,7,8:Dragon,9:100");
    // Unlike the collected enemies, claimed rewards keep their repeats.
    Store().SetString(UnitManager::ClaimedRewardsKey, "1,1,2");
    Start();
    EXPECT_EQ(Units().seenEnemies, (std::vector<int32_t>{3, 7}));
    ASSERT_EQ(Units().collectedEnemies.size(), 2u);
    EXPECT_EQ(*Units().collectedEnemies.Find(5), UnitType::Footman);
    EXPECT_EQ(*Units().collectedEnemies.Find(9), UnitType::Archer);
    EXPECT_EQ(Units().claimedCollectionRewards, (std::vector<int32_t>{1, 1, 2}));
}

TEST_F(UnitCatalogue, AbsentMemoryKeysGiveEmptyLists) {
    Start();
    EXPECT_TRUE(Units().seenEnemies.empty());
    EXPECT_TRUE(Units().collectedEnemies.empty());
    EXPECT_TRUE(Units().claimedCollectionRewards.empty());
}

TEST_F(UnitCatalogue, MissingUnitAssetStopsInit) {
    // The root has to change before Init, which looks for the asset there. This manager is
    // separate from the game, as Start is not called.
    engine::DataAssets::SetRoot(SOULMARCH_TESTS_DIR "/src/progression/fixtures/nounits");
    UnitManager units;
    try {
        units.Init();
        FAIL() << "Init went through without the unit asset";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "enemies collection not found, unable to initialize");
    }
}

}  // namespace
