/*
 * Draws cards from the item manager and checks what it offers, remembers and saves while unlock
 * gates are opened and shut by hand. The fixture owns the unlock and unit managers, and each of
 * its tests builds an item manager on top of them, dependencies first and Init after. Gates are
 * changed on the shared unlock manager after the item manager has started, and later draws have to
 * follow them. A restart is played by reopening the store and building a new item manager, which
 * then depends on the saved record. Rarity lookup is static and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/EnumNames.h"
#include "src/data/enums/Rarity.h"
#include "src/data/enums/UnitType.h"
#include "src/data/enums/UnlockType.h"
#include "src/progression/ItemManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "tests/src/progression/SummonFixture.h"

using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::UnitType;
using Code::Data::GameplayData::UnlockType;
using Code::Managers::ItemManager;
using Code::Managers::UnlockCondition;
using Types = std::vector<ItemType>;

namespace {

// Without a stage finished, a gate at stage 1 or later stays shut.
const UnlockCondition Shut{UnlockType::StageFinished, 5, false};

class ItemRollTest : public summontest::SummonTest {
protected:
    // No Init is called on unlocks here: tests write its condition tables directly, and a table
    // without an entry for a unit or buff leaves that card open. The units need their pointer to
    // unlocks before Init runs.
    void SetUp() override {
        SummonTest::SetUp();
        units.SetDependencies(&unlocks);
        units.Init();
    }
    // Every call gives a new manager over the fixture's current store, so calling it again after
    // ReopenStore plays a restart. The manager is handed raw pointers to fixture members and must
    // not outlive the test.
    std::unique_ptr<ItemManager> StartItems() {
        auto items = std::make_unique<ItemManager>();
        items->SetDependencies(&settings, &units, &unlocks);
        items->Init();
        return items;
    }
    // Collects the distinct card ids of 200 draws, with 0 standing for a draw that gave no card,
    // so {0} means that nothing was ever offered. The draw is random: a card with a tenth of the
    // weight is absent from all 200 with a chance of 0.9^200, below one in a billion, while a card
    // with a tiny share could make an exact comparison flaky.
    static std::set<int32_t> Ids(ItemManager& items, ItemType type, int32_t tier) {
        std::set<int32_t> ids;
        for (int i = 0; i < 200; ++i) {
            auto card = items.GetItem(type, tier);
            ids.insert(card ? card->id : 0);
        }
        return ids;
    }

    // Declared before units because units keeps a pointer to it: members are destroyed in reverse
    // order, so unlocks goes last.
    Code::Managers::UnlockManager unlocks;
    Code::Managers::UnitManager units;
};

}  // namespace

TEST_F(ItemRollTest, TypeWeightsKeepTheirOrderWithMagicBeforeSupport) {
    auto items = StartItems();
    const Types order{ItemType::MeleeGem,  ItemType::MeleeUnit,   ItemType::MeleeBuff,  ItemType::RangedGem,
                      ItemType::RangedUnit, ItemType::RangedBuff, ItemType::MagicGem,   ItemType::MagicUnit,
                      ItemType::MagicBuff, ItemType::SupportGem,  ItemType::SupportUnit, ItemType::SupportBuff,
                      ItemType::Blessing};
    // Has to be an ASSERT, since the loop below indexes itemChances by the length of order and
    // would read past the end of a shorter list.
    ASSERT_EQ(items->itemChances.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(items->itemChances[i].ItemType, order[i]);
        // The settings fixture gives each type its place in the list as weight.
        EXPECT_FLOAT_EQ(items->itemChances[i].Weight, static_cast<float>(i + 1));
    }
}

// One draw setup and the exact set of ids it may give. The two flags shut the Archer unit and the
// melee damage buff; an expected set of {0} means no card at all.
struct RollCase {
    const char* name;
    ItemType type;
    int32_t tier;
    bool archerShut;
    bool bladesShut;
    std::set<int32_t> ids;
};

TEST_F(ItemRollTest, CardRollPicksOnlyUnlockedCardsOfTheTypeAndTier) {
    // The Archer gate appears in two ways: it empties the ranged units of tier 1 and also the
    // melee units of tier 3, so a card is barred by the unit it names and not by its own type.
    const RollCase cases[] = {
        {"two melee units by weight", ItemType::MeleeUnit, 1, false, false, {10, 11}},
        {"a unit card whose unit is open", ItemType::RangedUnit, 1, false, false, {40}},
        {"a unit card whose unit is shut", ItemType::RangedUnit, 1, true, false, {0}},
        {"every tier-3 melee card names a shut unit", ItemType::MeleeUnit, 3, true, false, {0}},
        {"a buff card with its gate open", ItemType::MeleeBuff, 1, false, false, {30}},
        {"a buff card with its gate shut", ItemType::MeleeBuff, 1, false, true, {0}},
        {"a card with no weight", ItemType::Blessing, 1, false, false, {0}},
        {"no card of that tier", ItemType::MeleeBuff, 2, false, false, {0}},
    };
    auto items = StartItems();
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The managers are shared by all rows, so a gate shut for one row would stay shut for the
        // next without these two clears.
        unlocks.unitUnlockConditions.clear();
        unlocks.itemBuffUnlockConditions.clear();
        // The gate is set after Init and still has to count, so the manager must ask for unlocks
        // at the time of the draw and not keep an answer from its start.
        if (c.archerShut) unlocks.unitUnlockConditions.Set(UnitType::Archer, Shut);
        if (c.bladesShut) unlocks.itemBuffUnlockConditions.Set("MeleeBuff_Damage", Shut);
        EXPECT_EQ(Ids(*items, c.type, c.tier), c.ids);
        // The yes-or-no question must agree with the draw, also for the weightless Blessing card:
        // it exists in tier 1, yet the answer is false because no draw can give it.
        EXPECT_EQ(items->HasUnlockedItem(c.type, c.tier), c.ids != std::set<int32_t>{0});
    }
}

TEST_F(ItemRollTest, UnlockedTypesPerTierNeverOfferATypeWithoutACard) {
    auto items = StartItems();
    // The types come back in the order of the weight list, so the comparison is by position.
    // Blessing is left out although it has a tier-1 card, because that card has no weight.
    EXPECT_EQ(items->GetUnlockedItemTypes(1), (Types{ItemType::MeleeUnit, ItemType::MeleeBuff, ItemType::RangedUnit}));
    EXPECT_EQ(items->GetUnlockedItemTypes(3), (Types{ItemType::MeleeUnit}));
    unlocks.unitUnlockConditions.Set(UnitType::Archer, Shut);
    EXPECT_EQ(items->GetUnlockedItemTypes(1), (Types{ItemType::MeleeUnit, ItemType::MeleeBuff}));
    EXPECT_TRUE(items->GetUnlockedItemTypes(3).empty());
    // Runs with the Archer gate still shut, which is when a type could be offered without a card
    // to back it. Tiers with no open type pass without a draw.
    for (int32_t tier = 1; tier <= 8; ++tier)
        for (ItemType type : items->GetUnlockedItemTypes(tier)) EXPECT_NE(items->GetItem(type, tier), nullptr);
}

TEST_F(ItemRollTest, RolledCardsAreCopiesOfTheCatalogueRow) {
    auto items = StartItems();
    auto first = items->GetItem(ItemType::RangedUnit, 1);
    ASSERT_NE(first, nullptr);
    // Level 7 goes on the drawn card alone. The second draw and the catalogue row must both still
    // read 0, or one player's upgrade would show up on every later draw of that card.
    first->SetRuntimeData(7, settings.MaxItemLvl());
    items->SaveItem(*first);
    auto second = items->GetItem(ItemType::RangedUnit, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->level, 0);
    EXPECT_EQ(items->FindItem(40)->level, 0);
    // Changing the second card to level 2 must reach neither the pending card nor the first one,
    // so SaveItem may not leave the manager sharing state with later draws.
    second->SetRuntimeData(2, settings.MaxItemLvl());
    EXPECT_EQ(items->GetCachedItem()->level, 7);
    EXPECT_EQ(first->level, 7);
}

// The starting Soldier counts as seen purely in memory: looking things up on a new game must not
// create a saved record.
TEST_F(ItemRollTest, NewGameHasSeenOnlyTheSoldierAndWritesNothing) {
    auto items = StartItems();
    EXPECT_TRUE(items->IsItemSeenBefore(*items->FindItem(10)));
    for (int32_t id : {11, 12, 30, 40, 50}) EXPECT_FALSE(items->IsItemSeenBefore(*items->FindItem(id)));
    EXPECT_EQ(items->GetCachedItem(), nullptr);
    EXPECT_FALSE(Store().HasKey(ItemManager::SaveKey));
}

TEST_F(ItemRollTest, SeenCardsAreRememberedOnceAndSurviveARestart) {
    {
        auto items = StartItems();
        items->AddItemUnlock(*items->FindItem(30));
        items->AddItemUnlock(*items->FindItem(30));
        // The second call for card 30 adds nothing. Seen cards are stored by type and card name,
        // while the gate of the same card is keyed "MeleeBuff_Damage", so the two keys can't be
        // swapped for each other.
        EXPECT_EQ(items->SaveData().unlockedItems, (std::vector<std::string>{"MeleeUnit_Soldier", "MeleeBuff_Sharp Blades"}));
    }
    ReopenStore();
    auto items = StartItems();
    EXPECT_TRUE(items->IsItemSeenBefore(*items->FindItem(30)));
    // Still 2 after the restart: the Soldier that a new game starts with is not added again to a
    // record that already has it.
    EXPECT_EQ(items->SaveData().unlockedItems.size(), 2u);
}

TEST_F(ItemRollTest, PendingCardSurvivesARestartUntilCleared) {
    {
        auto items = StartItems();
        auto card = items->GetItem(ItemType::MeleeBuff, 1);
        card->SetRuntimeData(4, settings.MaxItemLvl());
        items->SaveItem(*card);
    }
    ReopenStore();
    {
        auto items = StartItems();
        auto pending = items->GetCachedItem();
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(pending->id, 30);
        EXPECT_EQ(pending->level, 4);
        // Clearing has to reach the store as well as memory; the third start below would otherwise
        // find the card of level 4 again.
        items->ClearCachedItem();
        EXPECT_EQ(items->GetCachedItem(), nullptr);
    }
    ReopenStore();
    EXPECT_EQ(StartItems()->GetCachedItem(), nullptr);
}

// The list is a plain string here, so the record is valid JSON of the wrong shape. Starting copies
// the text aside but leaves it in place under the main key; the first real change is what replaces
// it.
TEST_F(ItemRollTest, UnreadableRecordStartsANewOneAndKeepsTheTextAside) {
    Store().SetString(ItemManager::SaveKey, R"({"unlockedItems":"MeleeUnit_Soldier"})");
    auto items = StartItems();
    EXPECT_EQ(items->SaveData().unlockedItems, (std::vector<std::string>{"MeleeUnit_Soldier"}));
    EXPECT_EQ(items->GetCachedItem(), nullptr);
    EXPECT_EQ(Stored("ItemSaveData.unreadable"), R"({"unlockedItems":"MeleeUnit_Soldier"})");
    EXPECT_EQ(Stored(ItemManager::SaveKey), R"({"unlockedItems":"MeleeUnit_Soldier"})");
    items->AddItemUnlock(*items->FindItem(11));
    ReopenStore();
    // The older manager is still alive at this point, so the new one can see card 11 only if
    // AddItemUnlock wrote it at once and did not wait for destruction.
    EXPECT_TRUE(StartItems()->IsItemSeenBefore(*items->FindItem(11)));
}

TEST_F(ItemRollTest, StartingCardAndIcons) {
    auto items = StartItems();
    auto initial = items->GetInitialItem();
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->id, 10);
    // The starting card is handed out at level 1, unlike a drawn card, which begins at 0. It is a
    // copy too, so raising it leaves the catalogue row alone.
    EXPECT_EQ(initial->level, 1);
    EXPECT_FLOAT_EQ(initial->statModifier, 1.0f);
    EXPECT_NE(initial.get(), items->FindItem(10));
    EXPECT_EQ(items->GetItemIcon("buff_blades"), "icon_blades");
    EXPECT_EQ(items->GetItemIcon("card_soldier"), "icon_soldier");
    EXPECT_EQ(items->GetItemIcon("nothing"), std::nullopt);
}

// Tiers 0 to 4 map straight onto the five rarities. The values just outside, 5 and -1, must give
// an empty optional and not a cast to a rarity that does not exist; their names are never
// compared.
TEST(ItemRarityTest, TierNumberNamesTheFiveStepRarityOfTheSameNumber) {
    using Code::Data::GameplayData::Rarity;
    const struct {
        int32_t tier;
        std::optional<Rarity> rarity;
        const char* name;
    } cases[] = {
        {0, Rarity::Common, "Common"},       {1, Rarity::Uncommon, "Uncommon"}, {2, Rarity::Rare, "Rare"},
        {3, Rarity::Epic, "Epic"},           {4, Rarity::Legendary, "Legendary"},
        {5, std::nullopt, ""},               {-1, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<Rarity> got = ItemManager::GetItemRarity(c.tier);
        EXPECT_EQ(got, c.rarity) << "tier " << c.tier;
        if (got) {
            EXPECT_EQ(engine::EnumToName(*got), std::string(c.name)) << "tier " << c.tier;
        }
    }
}
