/*
 * Tests the runtime objects built from data rows: item levels and combat power, the saved form of
 * an item, reward packs, shuffled enemy lists and talents. Most tests build their rows in memory
 * through Card, Unit and the Units catalogue, and the last one loads collections through the
 * DataFixture. The enemy lists draw from the global engine random generator, so those tests seed
 * it first and either compare regardless of order or repeat the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/platform/Random.h"
#include "src/data/collections/AltarStatsCollection.h"
#include "src/data/collections/ChapterCollection.h"
#include "src/data/collections/DungeonCollection.h"
#include "src/data/collections/HeroUpgradeCollection.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/collections/ItemLevelsCollection.h"
#include "src/data/collections/StagesCollection.h"
#include "src/data/collections/WavesCollection.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/data/instances/ChapterInstance.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/EnemyOrder.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/IUnitLookup.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/ItemLevelsInstance.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/TalentInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "tests/src/data/DataFixture.h"

using namespace Code::Data::GameplayData;

namespace {

// Sets only the ranges that SetRuntimeData interpolates; the other fields keep their defaults. The
// result has no level yet, so its stat modifier and sell value are still 0.
ItemInstance Card(float statMin, float statMax, int32_t sellMin, int32_t sellMax) {
    ItemData row;
    row.statModifierMin = statMin;
    row.statModifierMax = statMax;
    row.sellValueMin = sellMin;
    row.sellValueMax = sellMax;
    return ItemInstance(row);
}

// Fills the four numbers that combat power is computed from, plus the id under which the Units
// catalogue finds the unit.
UnitInstance Unit(int32_t id, float cpModifier, float health, float damage, float attackSpeed) {
    UnitData row;
    row.id = id;
    row.cpModifier = cpModifier;
    row.health = health;
    row.damage = damage;
    row.attackSpeed = attackSpeed;
    return UnitInstance(row);
}

// A unit catalogue of a few rows.
class Units : public IUnitLookup {
public:
    // Copies each row into an object of its own, so the catalogue does not depend on the vector
    // passed in.
    explicit Units(const std::vector<UnitInstance>& rows) {
        for (const UnitInstance& row : rows) rows_.push_back(std::make_shared<UnitInstance>(row));
    }
    // Returns the first unit with the id, or null when there is none. The comparison test relies
    // on the null for cards 98 and 99.
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        for (const auto& unit : rows_)
            if (unit->id == id) return unit;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<UnitInstance>> rows_;
};

}  // namespace

// Both values move in a straight line from the minimum at level 1 to the maximum at the top level,
// by the share (level - 1) / (top - 1). Level 5 of 10 gives 4/9, so a sell range of 10 to 20
// yields 14.44, stored as 14. With a single level that divisor would be 0, so the minimum is
// expected instead.
TEST(ItemLevels, StatModifierAndSellValueOverTheLevels) {
    struct Case {
        int32_t maxItemLvl;
        float statMin, statMax;
        int32_t sellMin, sellMax;
        int32_t level;
        float statModifier;
        int32_t sellValue;
    };
    // The columns follow the struct: top level, stat range, sell range, requested level, then the
    // expected stat modifier and sell value. The halves are there to tell rounding to even apart
    // from rounding up, which would turn 12.5 into 13.
    const Case cases[] = {
        {10, 1.f, 2.f, 10, 20, 1, 1.f, 10},
        {10, 1.f, 2.f, 10, 20, 10, 2.f, 20},
        {10, 1.f, 2.f, 10, 20, 0, 1.f, 10},              // below 1 clamps to level 1
        {10, 1.f, 2.f, 10, 20, 15, 2.f, 20},             // above the top clamps to the top
        {10, 1.f, 2.f, 10, 20, 5, 1.f + 4.f / 9.f, 14},  // 14.44
        {10, 1.f, 2.f, 10, 20, 6, 1.f + 5.f / 9.f, 16},  // 15.56
        {3, 1.f, 2.f, 10, 15, 2, 1.5f, 12},              // 12.5 rounds to the even 12
        {3, 1.f, 2.f, 11, 16, 2, 1.5f, 14},              // 13.5 rounds to the even 14
        {3, 1.f, 2.f, 10, 13, 2, 1.5f, 12},              // 11.5 rounds to 12
        {1, 1.f, 2.f, 10, 20, 7, 1.f, 10},               // a single level: always the minimum
        {1, 0.3f, 0.9f, 5, 50, 1, 0.3f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxItemLvl << " level " << c.level << " sell "
                                        << c.sellMin << ".." << c.sellMax);
        ItemInstance card = Card(c.statMin, c.statMax, c.sellMin, c.sellMax);
        card.SetRuntimeData(c.level, c.maxItemLvl);
        // The requested level is kept as given, even out of range: level 15 of 10 stays 15, while
        // the values are those of level 10.
        EXPECT_EQ(card.level, c.level);
        EXPECT_FLOAT_EQ(card.statModifier, c.statModifier);
        EXPECT_EQ(card.sellValue, c.sellValue);
    }
}

// Building an item from a row does not roll it. The row has a minimum stat modifier of 1, yet the
// item shows 0 until SetRuntimeData is called. The weight is there from the start because it comes
// from the row.
TEST(ItemLevels, RolledValuesStayZeroUntilSet) {
    ItemData row;
    row.id = 10;
    row.weights = 40;
    row.statModifierMin = 1.f;
    ItemInstance card(row);
    EXPECT_EQ(card.level, 0);
    EXPECT_EQ(card.statModifier, 0.f);
    EXPECT_EQ(card.sellValue, 0);
    EXPECT_FLOAT_EQ(card.GetWeight(), 40.f);

    card.SetRuntimeData(1, 10);
    // The weight is read through GetWeight and is not part of the saved form, so copying is
    // checked separately from saving.
    ItemInstance copy(card);
    EXPECT_EQ(copy.level, 1);
    EXPECT_FLOAT_EQ(copy.statModifier, 1.f);
    EXPECT_FLOAT_EQ(copy.GetWeight(), 40.f) << "a copy keeps the weight";
}

// A unit is worth cpModifier x (health + damage x attack speed), and a card multiplies that by its
// stat modifier: 2 x 110 = 220 for the footman.
TEST(CombatPower, CardsAndUnits) {
    const UnitInstance footman = Unit(10, 1.f, 100.f, 10.f, 1.f);      // 1 x (100 + 10) = 110
    const UnitInstance champion = Unit(12, 1.5f, 200.f, 20.f, 1.25f);  // 1.5 x (200 + 25) = 337.5
    ItemInstance card;
    card.statModifier = 2.f;
    EXPECT_FLOAT_EQ(card.GetCombatPower(&footman), 220.f);
    EXPECT_FLOAT_EQ(card.GetCombatPower(&champion), 675.f);
    // Without a unit the stat modifier counts against a flat 100, so 2 gives 200.
    EXPECT_FLOAT_EQ(card.GetCombatPower(nullptr), 200.f);

    // The argument is a bonus share added to 1: 337.5 x 1.5 = 506.25 for 0.5, and -1 brings the
    // power down to 0.
    EXPECT_FLOAT_EQ(champion.GetCombatPower(0.f), 337.5f);
    EXPECT_FLOAT_EQ(champion.GetCombatPower(0.5f), 506.25f);
    EXPECT_FLOAT_EQ(footman.GetCombatPower(-1.f), 0.f);
}

// IsBetter looks up the unit of each card by its actionValue and compares the two values strictly.
// A card whose unit is missing counts with its bare stat modifier here, not with the hundredfold
// that GetCombatPower(nullptr) gives; otherwise 220 could not beat a modifier of 200.
TEST(CombatPower, IsBetterComparesCardValues) {
    const Units units({Unit(10, 1.f, 100.f, 10.f, 1.f), Unit(12, 1.5f, 200.f, 20.f, 1.25f)});
    auto card = [](int32_t actionValue, float statModifier) {
        ItemInstance item;
        item.actionValue = actionValue;
        item.statModifier = statModifier;
        return item;
    };
    struct Case {
        ItemInstance mine, theirs;
        bool better;
    };
    const Case cases[] = {
        {card(10, 1.f), card(12, 0.5f), false},  // 110 against 168.75
        {card(12, 0.5f), card(10, 1.f), true},
        {card(99, 1.2f), card(98, 1.1f), true},   // no unit: bare stat modifiers
        {card(99, 1.1f), card(98, 1.1f), false},  // equal values are not better
        {card(10, 1.f), card(10, 1.f), false},
        {card(10, 1.f), card(99, 200.f), false},  // 110 against a bare 200
        {card(10, 2.f), card(99, 200.f), true},   // 220 against 200
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The cases have no names, so a failure shows the index into the table.
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].mine.IsBetter(cases[i].theirs, units), cases[i].better);
    }
}

// Saves an item to JSON and reads it back. Field names and their order are both pinned, so
// renaming, adding or moving a field in the saved form fails here.
TEST(ItemSavedForm, SixteenFieldsInOrderWithoutTheWeight) {
    ItemData row;
    row.id = 30;
    row.type = ItemType::MeleeBuff;
    row.name = "Sharp Blades";
    row.target = UnitCategory::Melee;
    row.actionType = ActionType::Damage;
    row.tier = 2;
    row.statModifierMin = 0.1f;
    row.statModifierMax = 0.5f;
    row.sellValueMin = 5;
    row.sellValueMax = 50;
    row.weights = 15;
    ItemInstance card(row);
    // Level 3 of 5 lies exactly half way, which gives a share of 0.5 for both ranges.
    card.SetRuntimeData(3, 5);

    Json saved = card;
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // The keys are gathered in iteration order, so this compares the order and not just the set of
    // names. The weight would show up as an extra key.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "type", "name", "target", "visual", "actionType",
                                              "actionValue", "tier", "statModifierMin", "statModifierMax",
                                              "sellValueMin", "sellValueMax", "description", "level",
                                              "statModifier", "sellValue"}));
    // The enum is saved as its number, not as its name.
    EXPECT_EQ(saved["type"], 3);
    EXPECT_EQ(saved["sellValue"], 28);  // 5 + 0.5 x 45 = 27.5, to the even 28

    ItemInstance back = saved.get<ItemInstance>();
    EXPECT_EQ(back.id, 30);
    EXPECT_EQ(back.type, ItemType::MeleeBuff);
    EXPECT_EQ(back.name, "Sharp Blades");
    EXPECT_EQ(back.level, 3);
    EXPECT_FLOAT_EQ(back.statModifier, card.statModifier);
    EXPECT_EQ(back.sellValue, 28);
    EXPECT_EQ(back.GetWeight(), 0.f) << "a card read back has weight 0";

    back.statModifier = 0.1f;
    // Widened to double, 0.1f would print as 0.10000000149011612, so the text must be made from
    // the float itself. The comma in the search text makes sure that no further digits follow.
    EXPECT_NE(engine::DumpJson(Json(back)).find("\"statModifier\":0.1,"), std::string::npos)
        << "floats are written as their shortest text";
}

// The first reward of a type is kept as the very object passed in, and later ones of that type add
// their count to it: 5 + 3 = 8. A caller that holds on to the pointer therefore sees the pack
// change.
TEST(RewardPacks, SingleRewardsAreStoredThemselves) {
    RewardPack pack;
    EXPECT_FALSE(pack.IsThereReward());
    auto coins = std::make_shared<Reward>(5.f, "coin");
    pack.AddReward(RewardType::Coins, coins);
    pack.AddReward(RewardType::Coins, std::make_shared<Reward>(3.f, "coin"));
    EXPECT_FLOAT_EQ(coins->count, 8.f) << "the caller's object took the later addition";
    EXPECT_TRUE(pack.IsRewardAdded(RewardType::Coins));
    EXPECT_FALSE(pack.IsRewardAdded(RewardType::Souls));
    EXPECT_TRUE(pack.IsThereReward());

    // A null reward is ignored: the type is already present, and the pack still has its one entry.
    pack.AddReward(RewardType::Coins, nullptr);
    EXPECT_EQ(pack.rewards.size(), 1u);
}

// Merging a whole pack differs from adding a single reward: types not yet present are copied, so
// the two packs share no objects afterwards.
TEST(RewardPacks, MergingCopiesNewEntriesAndAddsCounts) {
    RewardPack death;
    death.AddReward(RewardType::Souls, std::make_shared<Reward>(1.f, "soul"));
    death.AddReward(RewardType::Coins, std::make_shared<Reward>(4.f, "coin"));

    RewardPack stage;
    stage.AddReward(RewardType::Coins, std::make_shared<Reward>(10.f, "coin"));
    stage.AddReward(death);
    // A null pack is accepted and adds nothing.
    stage.AddReward(nullptr);
    ASSERT_EQ(stage.rewards.size(), 2u);
    // Existing entries keep their place and new types go behind them, although the merged pack
    // listed Souls first.
    EXPECT_EQ(stage.rewards[0].first, RewardType::Coins);
    EXPECT_EQ(stage.rewards[1].first, RewardType::Souls);
    EXPECT_FLOAT_EQ(stage.Find(RewardType::Coins)->count, 14.f);
    EXPECT_FLOAT_EQ(stage.Find(RewardType::Souls)->count, 1.f);
    EXPECT_NE(stage.Find(RewardType::Souls), death.Find(RewardType::Souls)) << "a merged entry is a copy";

    // Changing the source after the merge proves the copy: the stage still has 1 soul.
    death.Find(RewardType::Souls)->count = 50.f;
    EXPECT_FLOAT_EQ(stage.Find(RewardType::Souls)->count, 1.f);

    // A pack merged into itself doubles.
    stage.AddReward(stage);
    // 14 + 14: every count is read from the same entry that it is added to.
    EXPECT_FLOAT_EQ(stage.Find(RewardType::Coins)->count, 28.f);
}

// Only the count is scaled: 7 becomes 3.5 and 3 becomes 1.5 without rounding, while the pack count
// and the reward ids stay as they were.
TEST(RewardPacks, MultiplyInPlace) {
    RewardPack pack;
    pack.AddReward(RewardType::Coins, std::make_shared<Reward>(7.f, "coin"));
    pack.AddReward(RewardType::KeyGolden,
                   std::make_shared<Reward>(std::vector<int32_t>{800}, 2, 1.5f, 3.f, "key"));
    // The return value is the pack itself, so calls can be chained, and no copy with the old
    // counts remains.
    RewardPack& same = pack.MultiplyRewardPack(0.5f);
    EXPECT_EQ(&same, &pack);
    EXPECT_FLOAT_EQ(pack.Find(RewardType::Coins)->count, 3.5f);
    EXPECT_FLOAT_EQ(pack.Find(RewardType::KeyGolden)->count, 1.5f);
    EXPECT_EQ(pack.Find(RewardType::KeyGolden)->packCount, 2);
    EXPECT_EQ(pack.Find(RewardType::KeyGolden)->rewardIDs, (std::vector<int32_t>{800}));
}

using EnemyOrderTest = ::testing::Test;

// Each enemy entry becomes as many list entries as its quantity says: 1000 twice, 1100 once, and
// 1200 with quantity 0 not at all. The list is sorted before comparing because its order is
// random.
TEST_F(EnemyOrderTest, ExpandsByQuantity) {
    engine::Random::InitState(20260314);
    WaveData row;
    row.enemies = {
        {1000, 2, UnitType::EnemyMelee}, {1100, 1, UnitType::EnemyTank}, {1200, 0, UnitType::EnemyMinion}};
    for (int run = 0; run < 20; ++run) {
        WaveInstance wave(row);
        std::vector<int32_t> sorted = wave.shuffledEnemyList;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{1000, 1000, 1100}));
    }
    // A row without enemies gives an empty list rather than an error, for waves and dungeons
    // alike.
    EXPECT_TRUE(WaveInstance(WaveData{}).shuffledEnemyList.empty());
    EXPECT_TRUE(DungeonInstance(DungeonData{}).shuffledEnemyList.empty());
}

TEST_F(EnemyOrderTest, SeededGeneratorsRepeatAndEveryPlaceIsReached) {
    DungeonData row;
    row.enemies = {{1000, 2, UnitType::EnemyMelee}, {1700, 1, UnitType::EnemyBoss}};

    // Seeded before the instance is built, so that random numbers drawn during construction are
    // repeated in the second run too.
    engine::Random::InitState(7);
    DungeonInstance first(row);
    std::vector<std::vector<int32_t>> orders;
    for (int i = 0; i < 60; ++i) {
        first.ShuffleEnemies();
        orders.push_back(first.shuffledEnemyList);
    }
    engine::Random::InitState(7);
    DungeonInstance again(row);
    for (int i = 0; i < 60; ++i) {
        again.ShuffleEnemies();
        // Both runs must agree at every step, so the second instance has to go through the same
        // calls in the same order.
        EXPECT_EQ(again.shuffledEnemyList, orders[i]);
    }

    // Counts the index at which the boss stands. The id 1700 occurs once among three entries, so
    // an even shuffle should put it at 0, 1 and 2 within 60 tries.
    std::map<size_t, int> bossPlaces;
    for (const auto& order : orders)
        bossPlaces[std::find(order.begin(), order.end(), 1700) - order.begin()]++;
    EXPECT_EQ(bossPlaces.size(), 3u) << "the boss lands in each of the three places";
}

// The level is kept between 0 and MaxLevel both on construction and in SetLevel, and progress is
// the level divided by the maximum: 2 of 5 is 0.4. A talent counts as unlocked from level 1 on.
TEST(TalentLevels, ClampedLevelsAndProgress) {
    TalentSourceData row;
    row.ID = 4;
    row.MaxLevel = 5;
    row.ParentTalentId = {1, 2};
    row.BonusValue = 0.02f;

    TalentInstance high(row, 7);
    EXPECT_EQ(high.CurrentLevel, 5);
    EXPECT_FLOAT_EQ(high.GetProgress01(), 1.f);
    EXPECT_EQ(high.ParentTalentIds, (std::vector<int32_t>{1, 2}));

    TalentInstance negative(row, -1);
    EXPECT_EQ(negative.CurrentLevel, 0);
    EXPECT_FALSE(negative.IsUnlocked());
    negative.SetLevel(2);
    EXPECT_TRUE(negative.IsUnlocked());
    EXPECT_FLOAT_EQ(negative.GetProgress01(), 0.4f);
    negative.SetLevel(9);
    EXPECT_EQ(negative.CurrentLevel, 5);

    // A row without levels is treated as having one: the maximum is raised to 1 first, and the
    // requested 3 is then clamped to it.
    row.MaxLevel = 0;
    TalentInstance flat(row, 3);
    EXPECT_EQ(flat.MaxLevel, 1);
    EXPECT_EQ(flat.CurrentLevel, 1);
    EXPECT_TRUE(flat.Name.empty());
}

using InstancesFromRows = DataFixture;

// Builds one instance of each kind from fixture rows and checks that the values arrive under the
// instance's own field names. The expected numbers and names are those of the fixture data and
// have to change with it.
TEST_F(InstancesFromRows, CopiesAndRenamedFields) {
    // Wave instances shuffle their enemies when they are built, so the seed comes before them.
    engine::Random::InitState(20260314);
    auto stages = StagesCollection::Load();
    auto waves = WavesCollection::Load();
    std::vector<std::shared_ptr<WaveInstance>> stageWaves;
    for (const WaveData& row : waves.wavesSourceData)
        stageWaves.push_back(std::make_shared<WaveInstance>(row));
    auto pack = std::make_shared<RewardPack>();
    StageInstance stage(stages.stagesSourceData[1], stageWaves, pack);
    EXPECT_EQ(stage.id, 2);
    EXPECT_EQ(stage.name, "Old Road");
    EXPECT_FLOAT_EQ(stage.healthModifier, 1.2f);
    EXPECT_FLOAT_EQ(stage.damageModifier, 1.1f);
    EXPECT_FLOAT_EQ(stage.rewardModifier, 1.5f);
    EXPECT_EQ(stage.rewardID, 500);
    // ASSERT ends the test here if the count is wrong, before the waves are accessed by index.
    ASSERT_EQ(stage.waves.size(), 2u);
    // Compares pointers, not contents: the stage must share the wave objects, not copy them.
    EXPECT_EQ(stage.waves[0], stageWaves[0]) << "the stage holds the stage manager's wave objects";
    EXPECT_EQ(stage.stageRewardPack, pack);
    EXPECT_EQ(stage.waves[0]->rewardId, 501);
    EXPECT_EQ(stage.waves[0]->enemyCouples.size(), 2u);
    // Two enemy entries expand to three enemies, so the quantities were applied.
    EXPECT_EQ(stage.waves[0]->shuffledEnemyList.size(), 3u);

    DungeonInstance dungeon(DungeonCollection::Load().dungeonSourceData[0]);
    EXPECT_EQ(dungeon.dungeonType, DungeonType::Resources);
    EXPECT_EQ(dungeon.dungeonDisplayName, "Gold Mine");
    EXPECT_EQ(dungeon.rewardId, 600);
    EXPECT_FLOAT_EQ(dungeon.healthModifier, 2.f);
    // All three ids are equal, so the exact list can be compared whatever the shuffle did.
    EXPECT_EQ(dungeon.shuffledEnemyList, (std::vector<int32_t>{1000, 1000, 1000}));

    HeroUpgradeInstance hero(HeroUpgradeCollection::Load().heroUpgradeCollection[0]);
    EXPECT_EQ(hero.Parent, UnitType::Knight);
    EXPECT_EQ(hero.BasicName, "Knight");
    EXPECT_EQ(hero.BasicDesc, "A sturdy knight");
    EXPECT_EQ(hero.SpecialName, "Meteor");
    EXPECT_EQ(hero.SpecialDesc, "Calls a meteor");
    EXPECT_EQ(hero.Rarity, 300);

    ChapterInstance chapter(ChapterCollection::Load().chaptersSourceData[0]);
    EXPECT_EQ(chapter.stages, (std::vector<int32_t>{1, 2}));
    AltarStatsInstance altar(AltarStatsCollection::Load().altarStatsSourceData[0]);
    EXPECT_EQ(altar.level, 1);
    EXPECT_EQ(altar.tierChances.size(), 8u);
    ItemLevelsInstance levels(ItemLevelsCollection::Load().itemLevelsData[0]);
    EXPECT_EQ(levels.epicMax, 6);
    ItemInstance soldier(ItemCollection::Load().itemsSourceData[0]);
    EXPECT_EQ(soldier.name, "Soldier");
    EXPECT_FLOAT_EQ(soldier.GetWeight(), 40.f);
}
