/*
 * Tests the live stats of a unit in battle: cards applied to it and taken off again, speed
 * multipliers, and the morale buff that one unit gives its allies. Stats builds a UnitStatsState
 * around a plain footman, and FakeWorld stands in for the battle, counting the effects shown and
 * supplying the allies. The state gets the world as a weak pointer, so each test has to keep its
 * own world alive. The Morale fixture also runs an engine, because a timed buff ends through a
 * delayed call that needs frames to pass.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/IUnitStatsWorld.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/support/TestEnvironment.h"

using namespace Code::Data::GameplayData;

namespace {

// The round defaults make the expected values easy to work out: 100 health, attack speed 1 and
// move speed 2.
UnitInstance Unit(float health = 100.f, float damage = 10.f, float attackSpeed = 1.f, float moveSpeed = 2.f) {
    UnitData row;
    row.category = UnitCategory::Melee;
    row.type = UnitType::Footman;
    row.health = health;
    row.damage = damage;
    row.attackSpeed = attackSpeed;
    row.moveSpeed = moveSpeed;
    return UnitInstance(row);
}

// Leaves the level at its default and sets the stat modifier directly, so no rolling comes between
// the test and the value applied.
ItemInstance Card(ItemType type, ActionType action, float statModifier, UnitCategory target = UnitCategory::Melee) {
    ItemInstance card;
    card.type = type;
    card.actionType = action;
    card.target = target;
    card.statModifier = statModifier;
    return card;
}

// Without a world the pointer is empty, which stands for a unit outside a battle. The health share
// lets a test start with a wounded unit.
std::shared_ptr<UnitStatsState> Stats(float healthShare = 1.f, std::weak_ptr<IUnitStatsWorld> world = {}) {
    UnitStatsSources sources;
    sources.world = std::move(world);
    auto stats = std::make_shared<UnitStatsState>(Unit(), nullptr, std::span<const std::shared_ptr<UnitInstance>>{},
                                                  1.f, 1.f, sources);
    // Writes the current health straight into the entry and leaves the maximum alone: a share of
    // 0.6 gives 60 of 100.
    stats->characterStats[SkillStat::Health] = stats->MaxHealth() * healthShare;
    return stats;
}

// A battle stand-in: the allies on the field, the attack animation multiplier set last and the
// haste effects handed out and given back.
class FakeWorld : public IUnitStatsWorld {
public:
    void RefreshHealthBar(const UnitControllerRef&) override { ++healthBarRefreshes; }
    void ShowUpgradeEffect(const UnitControllerRef&) override { ++upgradeShown; }
    void ShowHealEffect(const UnitControllerRef&) override { ++healShown; }
    void SetAttackAnimationSpeedMultiplier(const UnitControllerRef&, float multiplier) override {
        lastAnimationMultiplier = multiplier;
    }
    // The returned function gives the effect back and captures this object, so the world must
    // outlive whoever holds it. Comparing hasteShown with hasteReturned shows whether each effect
    // was returned exactly once.
    EffectReturn ShowHasteEffect(const UnitControllerRef&) override {
        ++hasteShown;
        return [this] { ++hasteReturned; };
    }
    // Hands out a copy of the list. Its pointers own the units, so a unit listed here stays alive
    // until the list is cleared.
    std::vector<std::shared_ptr<UnitStatsState>> AllyUnitStats(const UnitControllerRef&) override { return allies; }

    std::vector<std::shared_ptr<UnitStatsState>> allies;
    float lastAnimationMultiplier = 1.f;
    int hasteShown = 0;
    int hasteReturned = 0;
    int healthBarRefreshes = 0;
    int upgradeShown = 0;
    int healShown = 0;
};

// The log kept off the console while it lives, in a store-less test environment.
class QuietLog : public testsupport::TestEnvironment {
public:
    QuietLog() : TestEnvironment({.label = "unit_stats_cards", .openStore = false}) {}
};

// One card applied to a footman (100 health, Damage entry 1, attack speed 1) at a health share,
// the values it must show, then its removal back to the built numbers.
struct CardCase {
    const char* name;
    ActionType action;
    float statModifier;
    float healthShare;
    float maxHealth;
    float health;
    // The Damage entry is a multiplier that starts at 1, not the unit's damage of 10, so a card of
    // 0.3 makes it 1.3.
    float damageEntry;
    // The entry the card is expected to change, with its value while the card is on.
    SkillStat stat;
    float statValue;
    // Has a column of its own because removal does not always restore the starting health: a
    // debuffed unit that began at 80 ends at 84.
    float healthAfterRemoval;
};

// The row as its test name reads in the runner's list.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class CardApplication : public ::testing::TestWithParam<CardCase> {
    QuietLog quiet_;
};

}  // namespace

// Applies one card, checks all the values, removes it and checks that the built numbers are back.
// Maximum health and the Damage entry are checked for every action, so a card that touches a stat
// it should leave alone is caught as well.
TEST_P(CardApplication, AppliesAndComesOffExactly) {
    const CardCase& c = GetParam();
    auto stats = Stats(c.healthShare);
    // Read after the health share is set, so for the Health case this is 60 and not 100.
    const float statBefore = stats->characterStats[c.stat];

    stats->ModifyStats(Card(ItemType::MeleeBuff, c.action, c.statModifier), true, false);

    EXPECT_FLOAT_EQ(stats->MaxHealth(), c.maxHealth);
    EXPECT_FLOAT_EQ(stats->Health(), c.health);
    EXPECT_FLOAT_EQ(stats->characterStats[SkillStat::Damage], c.damageEntry);
    EXPECT_NEAR(stats->characterStats[c.stat], c.statValue, 1e-5f);
    // Applied cards are kept under the name of their item type, which acts as the slot. ASSERT is
    // needed because at() below throws if the entry is missing.
    ASSERT_EQ(stats->appliedSkills.count("MeleeBuff"), 1u);

    // Taken as a copy, since the removal erases the map entry and a reference to it would dangle.
    const AppliedItem applied = stats->appliedSkills.at("MeleeBuff");
    stats->RemoveAppliedSkill(applied);

    EXPECT_TRUE(stats->appliedSkills.empty());
    EXPECT_FLOAT_EQ(stats->MaxHealth(), 100.f);
    EXPECT_FLOAT_EQ(stats->Health(), c.healthAfterRemoval);
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 1.f, 1e-6f);
    EXPECT_NEAR(stats->characterStats[c.stat], statBefore, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAction, CardApplication,
    ::testing::Values(
        // Health keeps the share: 60/100 with +0.5 is 90/150, and back to 60/100.
        CardCase{"Health", ActionType::Health, 0.5f, 0.6f, 150.f, 90.f, 1.f, SkillStat::Health, 90.f, 60.f},
        CardCase{"Damage", ActionType::Damage, 0.3f, 1.f, 100.f, 100.f, 1.3f, SkillStat::Damage, 1.3f, 100.f},
        CardCase{"Block", ActionType::BlockChance, 0.25f, 1.f, 100.f, 100.f, 1.f, SkillStat::BlockChance, 0.25f,
                 100.f},
        CardCase{"DoubleAttack", ActionType::DoubleAttackChance, 0.2f, 1.f, 100.f, 100.f, 1.f,
                 SkillStat::DoubleAttackChance, 0.2f, 100.f},
        CardCase{"AttackSpeed", ActionType::AttackSpeed, 0.5f, 1.f, 100.f, 100.f, 1.f, SkillStat::AttackSpeed, 1.5f,
                 100.f},
        // Gem: damage and the health share together.
        CardCase{"Gem", ActionType::Gem, 0.5f, 0.6f, 150.f, 90.f, 1.5f, SkillStat::Damage, 1.5f, 60.f},
        CardCase{"Crit", ActionType::CritChance, 0.1f, 1.f, 100.f, 100.f, 1.f, SkillStat::CritChance, 0.1f, 100.f},
        // The debuff takes a share and gives back an absolute amount: 80/100 -> 64/80 -> 84/100.
        CardCase{"EnemyDebuff", ActionType::EnemyDebuff, 0.2f, 0.8f, 80.f, 64.f, 0.8f, SkillStat::EnemyDebuff, 0.2f,
                 84.f},
        CardCase{"DamageReduction", ActionType::DamageReduction, 0.25f, 1.f, 100.f, 100.f, 1.f,
                 SkillStat::DamageReduction, 0.25f, 100.f},
        CardCase{"Pierce", ActionType::PierceChance, 0.3f, 1.f, 100.f, 100.f, 1.f, SkillStat::PierceChance, 0.3f,
                 100.f}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// Each item type is one slot. A new card first takes off the effect of the card in that slot,
// while cards in different slots add up.
TEST(UnitStatsCards, ASlotHoldsOneCardAndSpawnOrNoneChangesNothing) {
    QuietLog quiet;
    auto stats = Stats();
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.3f), true, false);
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.3f), true, false);
    // The same card twice gives 1.3 and not 1.6.
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 1.3f, 1e-6f);

    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.5f), true, false);
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 1.5f, 1e-6f);

    // Another slot adds up; a card of another action in the same slot replaces the first.
    stats->ModifyStats(Card(ItemType::MeleeGem, ActionType::Gem, 0.5f), true, true);
    // 1 + 0.5 from the buff slot + 0.5 from the gem slot. The shares are added to the base of 1,
    // not multiplied with each other, which would give 2.25.
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 2.f, 1e-6f);
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::BlockChance, 0.1f), true, false);
    // The block card pushed the damage card out of the buff slot, so only the gem's 0.5 is left on
    // top of 1.
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 1.5f, 1e-6f);
    EXPECT_NEAR(stats->BlockChance(), 0.1f, 1e-6f);

    stats->ModifyStats(Card(ItemType::MeleeUnit, ActionType::Spawn, 2.f), true, false);
    stats->ModifyStats(Card(ItemType::None, ActionType::None, 2.f), true, false);
    // Still just the buff and the gem: Spawn and None cards are not even recorded, so there is
    // nothing to remove later.
    EXPECT_EQ(stats->appliedSkills.size(), 2u);
}

// The two flags steer only what is shown. The first asks for the upgrade effect of a damage card;
// the second marks initialisation and holds back the heal effect. The health bar is refreshed in
// either case, because the maximum has changed.
TEST(UnitStatsCards, HealthCardsRefreshTheBarAndGlowUnlessInitialisingDamageCardsSparkleOnUpgrade) {
    QuietLog quiet;
    auto world = std::make_shared<FakeWorld>();
    auto stats = Stats(1.f, world);
    stats->ModifyStats(Card(ItemType::MeleeGem, ActionType::Gem, 0.5f), true, true);
    EXPECT_EQ(world->healthBarRefreshes, 1);
    EXPECT_EQ(world->healShown, 0);
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Health, 0.5f), true, false);
    EXPECT_EQ(world->healthBarRefreshes, 2);
    EXPECT_EQ(world->healShown, 1);
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.5f), false, false);
    EXPECT_EQ(world->upgradeShown, 0);
    // Applying the same card again still shows the effect when the flag is set, although the
    // damage stays the same.
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.5f), true, false);
    EXPECT_EQ(world->upgradeShown, 1);
}

// The blessing has its own slot, so taking it off brings the maximum from 120 back to 100 and
// leaves the damage card in place.
TEST(UnitStatsCards, RemoveBlessingsTakesOffOnlyTheBlessing) {
    QuietLog quiet;
    auto stats = Stats();
    // Nothing is applied yet, so this call must pass without effect.
    stats->RemoveBlessings();
    stats->ModifyStats(Card(ItemType::Blessing, ActionType::Health, 0.2f, UnitCategory::All), true, false);
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::Damage, 0.3f), true, false);
    stats->RemoveBlessings();
    EXPECT_FLOAT_EQ(stats->MaxHealth(), 100.f);
    EXPECT_EQ(stats->appliedSkills.count("Blessing"), 0u);
    EXPECT_NEAR(stats->characterStats[SkillStat::Damage], 1.3f, 1e-6f);
}

// 1 - 3 would be -2, so the base stops at 0. Removal must then give back only the 1 really taken;
// adding the card's full 3 would leave the unit faster than it was built.
TEST(UnitStatsCards, AttackSpeedBaseStopsAtZeroAndComesBackExactly) {
    QuietLog quiet;
    auto stats = Stats();
    stats->ModifyStats(Card(ItemType::MeleeBuff, ActionType::AttackSpeed, -3.f), true, false);
    EXPECT_FLOAT_EQ(stats->originalAttackSpeed, 0.f);
    EXPECT_FLOAT_EQ(stats->AttackSpeed(), 0.f);
    stats->RemoveAppliedSkill(stats->appliedSkills.at("MeleeBuff"));
    EXPECT_FLOAT_EQ(stats->originalAttackSpeed, 1.f);
}

// Each multiplier is stored under its source, a status or a passive, and the speed is the base
// times all of them: 2 x 0.5 x 1.2 = 1.2.
TEST(UnitStatsSpeed, MultipliersMultiplyAndAZeroStops) {
    auto world = std::make_shared<FakeWorld>();
    auto stats = Stats(1.f, world);

    stats->ApplyMovementModifier(StatusType::Slow, 0.5f);
    stats->ApplyMovementModifier(PassiveAbility::GlobalBuff, 1.2f);
    EXPECT_FLOAT_EQ(stats->MoveSpeed(), 2.f * 0.5f * 1.2f);

    stats->ApplyMovementModifier(StatusType::Freeze, 0.f);
    EXPECT_FLOAT_EQ(stats->MoveSpeed(), 0.f);
    stats->RemoveMovementModifier(StatusType::Freeze);
    // The other two multipliers survive the freeze. A running product could not be restored by
    // dividing by 0, so they have to be kept one by one.
    EXPECT_FLOAT_EQ(stats->MoveSpeed(), 1.2f);
    stats->RemoveMovementModifier(StatusType::Slow);
    stats->RemoveMovementModifier(PassiveAbility::GlobalBuff);
    EXPECT_FLOAT_EQ(stats->MoveSpeed(), 2.f);

    // No multiplier is below 0.
    stats->ApplyMovementModifier(StatusType::Stun, -1.f);
    // Taken as 0; the bare product would be -2 and move the unit backwards.
    EXPECT_FLOAT_EQ(stats->MoveSpeed(), 0.f);

    stats->ApplyAttackSpeedModifier(PassiveAbility::GlobalBuff, 1.5f);
    // The stun above is still active but is a movement multiplier only, so the attack speed is not
    // affected.
    EXPECT_FLOAT_EQ(stats->AttackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(world->lastAnimationMultiplier, 1.5f);
    stats->RemoveAttackSpeedModifier(PassiveAbility::GlobalBuff);
    EXPECT_FLOAT_EQ(stats->AttackSpeed(), 1.f);
    // Removal has to tell the world too, or the attack animation would keep the faster pace.
    EXPECT_FLOAT_EQ(world->lastAnimationMultiplier, 1.f);
}

// Morale runs on the engine's real-time delayed calls.
class Morale : public ::testing::Test {
protected:
    // Declared first, so it is built before the stats and destroyed after them. The world likewise
    // comes before the two units that are given it.
    engine::Engine engine_{engine::EngineMode::Headless};
    std::shared_ptr<FakeWorld> world_ = std::make_shared<FakeWorld>();
    std::shared_ptr<UnitStatsState> giver_ = Stats(1.f, world_);
    std::shared_ptr<UnitStatsState> ally_ = Stats(1.f, world_);

    // The giver is among its own allies and so gets the buff as well. The null entry checks that a
    // missing ally is skipped.
    void SetUp() override { world_->allies = {giver_, nullptr, ally_}; }
    void RunSeconds(float seconds) {
        // Counts 60 frames to the second; adding 0.5 before the cut to int rounds to the nearest
        // frame, so 0.9 seconds are 54 frames.
        for (int frames = static_cast<int>(seconds * 60.f + 0.5f); frames > 0; --frames) engine_.RunFrame();
    }
};

// The bonus of 0.2 becomes a multiplier of 1.2 on both speeds, so a move speed of 2 rises to 2.4.
TEST_F(Morale, BuffsEveryAllyAndEndsOnRealTime) {
    int ended = 0;
    giver_->ApplyMoralePassive(0.2f, 1.f, [&] { ++ended; });
    EXPECT_TRUE(giver_->hasMoralePassive);
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.f * 1.2f);
    EXPECT_FLOAT_EQ(ally_->AttackSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(giver_->MoveSpeed(), 2.4f);
    EXPECT_FLOAT_EQ(world_->lastAnimationMultiplier, 1.2f);
    // One effect for the giver and one for the ally, none for the null entry.
    EXPECT_EQ(world_->hasteShown, 2);

    // A second start while running does nothing.
    giver_->ApplyMoralePassive(0.5f, 0.f, [&] { ended += 100; });
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.4f);

    // Real time: a stopped game still ends the buff on time.
    engine::FrameTime::SetTimeScale(0.f);
    // The two runs stand on either side of the 1 second duration: 0.9 is still before it and 1.1
    // is past it.
    RunSeconds(0.9f);
    EXPECT_TRUE(giver_->hasMoralePassive);
    RunSeconds(0.2f);
    EXPECT_FALSE(giver_->hasMoralePassive);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.f);
    EXPECT_FLOAT_EQ(ally_->AttackSpeed(), 1.f);
    EXPECT_EQ(world_->hasteReturned, 2);
    EXPECT_TRUE(giver_->moraleAffectedUnits.empty());
}

// The freeze is a multiplier of 0 under its own key, so the morale bonus cannot get the ally
// moving. A duration of 0 sets no end time, and only ClearMoralePassive ends the buff.
TEST_F(Morale, AFrozenAllyStaysStoppedAndDurationZeroLastsUntilCleared) {
    ally_->ApplyMovementModifier(StatusType::Freeze, 0.f);
    giver_->ApplyMoralePassive(0.2f, 0.f, nullptr);
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 0.f);
    RunSeconds(3.f);
    EXPECT_TRUE(giver_->hasMoralePassive);
    giver_->ClearMoralePassive();
    EXPECT_FALSE(giver_->hasMoralePassive);
    ally_->RemoveMovementModifier(StatusType::Freeze);
    // Back to the base of 2 and not 2.4, so the bonus was taken off while the ally was frozen.
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.f);
    // Clearing again does nothing.
    giver_->ClearMoralePassive();
    // Still 2 after the second clear, so no effect is given back twice.
    EXPECT_EQ(world_->hasteReturned, 2);
}

// Both givers write to the same key on the ally, so the bonuses do not stack: 2 x 1.5 = 3, not 2 x
// 1.2 x 1.5 = 3.6. Ending either buff removes that one entry, even while the other giver's buff is
// still running.
TEST_F(Morale, TwoGiversTheLaterMultiplierHoldsAndEitherEndTakesItAway) {
    auto second = Stats(1.f, world_);
    giver_->ApplyMoralePassive(0.2f, 0.f, nullptr);
    second->ApplyMoralePassive(0.5f, 0.f, nullptr);
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 3.f);
    giver_->ClearMoralePassive();
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.f);
    second->ClearMoralePassive();
    EXPECT_FLOAT_EQ(ally_->MoveSpeed(), 2.f);
}

TEST_F(Morale, APendingEndDiesWithTheGiverAndSkipsAlliesThatAreGone) {
    int ended = 0;
    giver_->ApplyMoralePassive(0.2f, 0.5f, [&] { ++ended; });
    // The list owns the ally too, so it has to be emptied before the reset can really destroy it.
    world_->allies.clear();
    ally_.reset();
    giver_->ClearMoralePassive();
    // Clearing runs the callback at once, without waiting for the 0.5 seconds.
    EXPECT_EQ(ended, 1);

    auto shortLived = Stats(1.f, world_);
    shortLived->ApplyMoralePassive(0.2f, 0.5f, [&] { ++ended; });
    // The world's list is empty by now, so this drops the unit while its end is still pending.
    shortLived.reset();
    RunSeconds(1.f);
    // The run goes past both end times. The count stays at 1, so neither the cleared buff nor the
    // destroyed giver calls back.
    EXPECT_EQ(ended, 1);
}

// With an empty world pointer there are no allies to ask for, not even the giver itself. The buff
// still starts and ends, so its callback runs once when it is cleared.
TEST(UnitStatsCards, WithoutABattleNothingIsShownAndMoraleBuffsNobody) {
    auto stats = Stats();
    int ended = 0;
    stats->ApplyMoralePassive(0.2f, 0.f, [&] { ++ended; });
    EXPECT_TRUE(stats->moraleAffectedUnits.empty());
    stats->ClearMoralePassive();
    EXPECT_EQ(ended, 1);
}
