#include <gtest/gtest.h>

#include "src/abilities/InventorySystem.h"
#include "src/core/events/ProgressionEvents.h"
#include "tests/src/abilities/FakeArmyServices.h"
#include "tests/support/TestEnvironment.h"

using namespace abilitiestest;
using Code::Systems::InventorySystem;

namespace {

// An inventory on a store-less battle with a small catalogue: a melee unit card and a ranged
// gem at tier 1, a ranged buff at tiers 1 and 3, a magic unit card at tier 3.
class CardRoll : public ::testing::Test {
protected:
    CardRoll() {
        services_.chances = {{ItemType::MeleeUnit, 1.f}, {ItemType::RangedGem, 1.f}, {ItemType::RangedBuff, 1000.f},
                             {ItemType::MagicUnit, 1.f}};
        services_.cards = {MakeCard(10, ItemType::MeleeUnit, ActionType::Spawn, UnitCategory::Melee, 1, 1000),
                           MakeCard(40, ItemType::RangedGem, ActionType::Gem, UnitCategory::Ranged, 1),
                           MakeCard(60, ItemType::RangedBuff, ActionType::Damage, UnitCategory::Ranged, 1),
                           MakeCard(61, ItemType::RangedBuff, ActionType::Damage, UnitCategory::Ranged, 3),
                           MakeCard(110, ItemType::MagicUnit, ActionType::Spawn, UnitCategory::Magic, 3, 3000)};
        services_.unlocked = {{ItemType::MeleeUnit, true}, {ItemType::RangedGem, true}, {ItemType::RangedBuff, true}};
    }
    // The heavy ranged buff must win its rolls the same way on every run: the random source is
    // seeded.
    testsupport::TestEnvironment env_{{.label = "card_roll", .seed = 20260314, .openStore = false}};
    FakeArmyServices services_;
    InventorySystem inventory_{&services_};
};

}  // namespace

TEST_F(CardRoll, ABuffNeedsItsCategorysUnitCard) {
    // The ranged buff weighs 1000 but the ranged unit slot is empty.
    for (int i = 0; i < 50; ++i) {
        auto card = inventory_.GetRandomItemInstance();
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->type, ItemType::RangedBuff);
    }
    inventory_.inventory.Set(ItemType::RangedUnit, MakeCard(70, ItemType::RangedUnit, ActionType::Spawn, UnitCategory::Ranged));
    EXPECT_EQ(inventory_.GetRandomItemInstance()->type, ItemType::RangedBuff);
}

TEST_F(CardRoll, TheLevelIsTheRawLevelLessTheOffsetOrOne) {
    auto card = inventory_.GetRandomItemInstance();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->level, 5);
    ASSERT_EQ(services_.saved.size(), 1u);
    EXPECT_EQ(services_.saved.back().level, 5);

    services_.rawLevel = 2;
    EXPECT_EQ(inventory_.GetRandomItemInstance()->level, 1);
}

TEST_F(CardRoll, OnlyTypesWithACardAtTheRolledTierArePicked) {
    // At tier 3 only the ranged buff (locked out: no ranged unit) and the magic unit (not
    // unlocked) have cards: the roll says there is none rather than handing back nothing.
    services_.tier = 3;
    EXPECT_EQ(inventory_.GetRandomItemInstance(), nullptr);
    EXPECT_TRUE(services_.saved.empty());

    services_.unlocked[ItemType::MagicUnit] = true;
    auto card = inventory_.GetRandomItemInstance();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->id, 110);
}

TEST_F(CardRoll, AnUnlockedRarityAndAnAnnouncedTypeForceOneRollEach) {
    inventory_.unlockRarity = RarityType::Rare;
    inventory_.OnOtemUnlocked("MagicUnit");
    auto forced = inventory_.GetRandomItemInstance();
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->id, 110);
    EXPECT_EQ(inventory_.unlockRarity, RarityType::None);
    EXPECT_EQ(inventory_.lastUnlockedItem, ItemType::None);
    EXPECT_EQ(inventory_.GetRandomItemInstance()->tier, 1);

    inventory_.OnOtemUnlocked("AutoSummon");
    EXPECT_EQ(inventory_.lastUnlockedItem, ItemType::None);
}

TEST_F(CardRoll, AnAltarUpgradeWithMorePositiveChancesForcesTheNewRarity) {
    services_.altar.tierChances = {0.9f, 0.1f, 0.f};
    inventory_.Init(Code::Systems::InventorySystemData{});
    services_.altar.tierChances = {0.8f, 0.15f, 0.05f};
    Code::Events::OnSummonTableUpgradeCompleted upgraded;
    inventory_.OnEvent(upgraded);
    EXPECT_EQ(inventory_.unlockRarity, RarityType::Rare);
    inventory_.OnEvent(upgraded);
    EXPECT_EQ(inventory_.unlockRarity, RarityType::Rare);  // unchanged: no new positive chance
}
