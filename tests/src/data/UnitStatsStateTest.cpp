/*
 * Builds UnitStatsState objects from hand-made or loaded unit rows and checks the numbers left
 * after talents, hero upgrades, spawn modifiers and passives have been folded in. Two in-memory
 * fakes stand behind the source interfaces and reach the state as pointers in UnitStatsSources,
 * where either may be null. Unit and Build fill in defaults, so a test states just the inputs it
 * varies. The folding and its logging happen inside the constructor, so a test that reads the log
 * has to create its LogLines before the state. The last two tests run the same folding over rows
 * loaded through the data fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/collections/HeroUpgradeCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/IHeroUpgradeSource.h"
#include "src/data/stats/ITalentValueSource.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/src/data/DataFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace Code::Data::GameplayData;
using T = TalentTreeNodeType;

namespace {

// Talent source over a fixed map. A type that is not listed reads as 0, which leaves a sum such as
// 1 + AllDamage + MeleeDamage unchanged, so a test lists the talents it needs and no others.
class FakeTalents : public ITalentValueSource {
public:
    explicit FakeTalents(std::map<T, float> values) : values_(std::move(values)) {}
    float GetTalentValue(T type) const override {
        // Looked up with find, because operator[] would insert missing keys and cannot be called
        // on the map of a const object.
        auto it = values_.find(type);
        return it == values_.end() ? 0.f : it->second;
    }

private:
    std::map<T, float> values_;
};

// Hero upgrade source over a map keyed by hero type. Storing a second row for the same hero
// replaces the first, and a lookup hands out the stored object itself, shared with the map.
class FakeHeroes : public IHeroUpgradeSource {
public:
    // Fills in the two fields these tests depend on and leaves the rest of the instance at its
    // defaults.
    void Set(UnitType hero, float statModifier) {
        auto upgrade = std::make_shared<HeroUpgradeInstance>();
        upgrade->Parent = hero;
        upgrade->statModifier = statModifier;
        upgrades_[hero] = upgrade;
    }
    // Stores a copy keyed by the row's own Parent, so a temporary may be passed in, as the knight
    // test at the end does.
    void Set(const HeroUpgradeInstance& upgrade) {
        upgrades_[upgrade.Parent] = std::make_shared<HeroUpgradeInstance>(upgrade);
    }
    // A hero with no stored row gives a null pointer, which the state must read as an upgrade of
    // 0.
    std::shared_ptr<HeroUpgradeInstance> GetCurrentUpgradeData(UnitType hero) const override {
        auto it = upgrades_.find(hero);
        return it == upgrades_.end() ? nullptr : it->second;
    }

private:
    std::map<UnitType, std::shared_ptr<HeroUpgradeInstance>> upgrades_;
};

// Makes a unit from a row with round numbers, so that expected results can be worked out by hand:
// health 100 under a health modifier of 2 gives 200.
UnitInstance Unit(UnitCategory category, float health = 100.f, float damage = 10.f, float attackSpeed = 1.f) {
    UnitData row;
    row.category = category;
    // The type follows the category and decides which entry of FakeHeroes matches: heroes are
    // Knight, every other category is Footman.
    row.type = category == UnitCategory::Hero ? UnitType::Knight : UnitType::Footman;
    row.health = health;
    row.damage = damage;
    row.attackSpeed = attackSpeed;
    row.moveSpeed = 2.f;
    return UnitInstance(row);
}

// Shortens the constructor call: modifiers default to 1, which changes nothing, and the second
// argument stays null. The span does not own its elements, so the caller's lower tiers must stay
// alive during the call.
UnitStatsState Build(const UnitInstance& unit, const UnitStatsSources& sources, float damageModifier = 1.f,
                     float healthModifier = 1.f,
                     std::span<const std::shared_ptr<UnitInstance>> lowerTiers = {}) {
    return UnitStatsState(unit, nullptr, lowerTiers, damageModifier, healthModifier, sources);
}

// Collects the engine log lines written while it lives, in a store-less test environment.
class LogLines : public testsupport::TestEnvironment {
public:
    LogLines() : TestEnvironment({.label = "unit_stats_state", .openStore = false}) {}
    // The base has to be named here, because inside this class the plain name LogLines means the
    // class and not the inherited method.
    std::vector<std::string> lines() const { return TestEnvironment::LogLines(); }
};

}  // namespace

TEST(UnitStats, NoTalentsTakesTheRowAndTheSpawnModifiers) {
    FakeHeroes heroes;
    UnitStatsState stats = Build(Unit(UnitCategory::Melee), {nullptr, &heroes}, 1.5f, 2.f);
    EXPECT_FLOAT_EQ(stats.Health(), 200.f);
    EXPECT_FLOAT_EQ(stats.MaxHealth(), 200.f);
    // The Damage entry is a multiplier, not an amount: 1 x the spawn modifier 1.5. Attack then
    // applies it to the row's damage, 10 x 1.5 = 15, while the health modifier goes straight into
    // the health, 100 x 2 = 200.
    EXPECT_FLOAT_EQ(stats.characterStats[SkillStat::Damage], 1.5f);
    EXPECT_FLOAT_EQ(stats.Attack(), 15.f);
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), 1.f);
    EXPECT_FLOAT_EQ(stats.MoveSpeed(), 2.f);
    EXPECT_FLOAT_EQ(stats.critDamageMultiplier, 1.f);
    EXPECT_FLOAT_EQ(stats.moraleMovementMultiplier, 1.f);
    EXPECT_FLOAT_EQ(stats.moraleAttackSpeedMultiplier, 1.f);
    // Burn has a duration of 2 and a multiplier of 0.1 even without a burn passive, whereas stun
    // and freeze start at 0. The passive tests below count on that 2.
    EXPECT_FLOAT_EQ(stats.BurnDuration(), 2.f);
    EXPECT_FLOAT_EQ(stats.BurnDamageMultiplier(), 0.1f);
    EXPECT_FLOAT_EQ(stats.StunDuration(), 0.f);
    EXPECT_FLOAT_EQ(stats.FreezeDuration(), 0.f);
    EXPECT_TRUE(stats.appliedSkills.empty());
    EXPECT_FALSE(stats.hasMoralePassive);
}

// Compares the keys in iteration order, so adding, dropping or moving an entry of the table fails
// here.
TEST(UnitStats, TheTableHoldsTheSameTwentyOneKeys) {
    UnitStatsState stats = Build(Unit(UnitCategory::Ranged), {});
    std::vector<SkillStat> keys;
    for (const auto& [key, value] : stats.characterStats) keys.push_back(key);
    using S = SkillStat;
    EXPECT_EQ(keys, (std::vector<S>{S::Damage,
                                    S::Health,
                                    S::CritChance,
                                    S::AttackSpeed,
                                    S::BlockChance,
                                    S::Push,
                                    S::PushPower,
                                    S::DoubleAttackChance,
                                    S::DoubleProjectileChance,
                                    S::StunChance,
                                    S::Lifesteal,
                                    S::DamageReduction,
                                    S::ExecutionChance,
                                    S::ProjectileSize,
                                    S::Inferno,
                                    S::BurnChance,
                                    S::PierceChance,
                                    S::ReviveChance,
                                    S::FreezeChance,
                                    S::MoveSpeed,
                                    S::EnemyDebuff}));
    // A key outside the table is reported as absent by Has, and Get throws for it instead of
    // returning 0.
    EXPECT_FALSE(stats.characterStats.Has(S::SwordSpin));
    EXPECT_THROW(stats.characterStats.Get(S::ArrowRain), std::out_of_range);
}

// Gives every talent at once, with a different value for each category, so that a bonus reaching
// the wrong category shows up as a wrong number.
TEST(UnitStats, TalentsReachOnlyTheirCategory) {
    const FakeTalents talents({{T::AllDamage, 0.1f},
                               {T::AllHealth, 0.05f},
                               {T::MeleeDamage, 0.2f},
                               {T::MeleeHealth, 0.3f},
                               {T::MeleeBlockChance, 0.04f},
                               {T::RangedDamage, 0.25f},
                               {T::RangedHealth, 0.15f},
                               {T::RangedExtraAttackChance, 0.06f},
                               {T::SupportDamage, 0.4f},
                               {T::SupportHealth, 0.45f},
                               {T::SupportAttackSpeed, 0.5f},
                               {T::MageDamage, 0.35f},
                               {T::MageHealth, 0.55f},
                               {T::MageStatusPower, 9.f},
                               {T::HeroDamage, 0.7f},
                               {T::HeroHealth, 0.8f}});
    FakeHeroes heroes;  // no upgrade rows
    // Bonuses are added to 1 before the modifier multiplies them. Melee damage is (1 + 0.1 + 0.2)
    // x 2 = 2.6 and its health (1 + 0.05 + 0.3) x 100 = 135. Minion has no talents of its own in
    // the list and gets just the shared ones, 1.1 x 2 and 105.
    struct Case {
        UnitCategory category;
        float damageEntry, health, blockChance, doubleAttackChance, attackSpeed;
    };
    // Damage modifier 2, health 100, attack speed 1.
    const Case cases[] = {
        {UnitCategory::Melee, 1.3f * 2.f, 135.f, 0.04f, 0.f, 1.f},
        {UnitCategory::Ranged, 1.35f * 2.f, 120.f, 0.f, 0.06f, 1.f},
        {UnitCategory::Support, 1.5f * 2.f, 150.f, 0.f, 0.f, 1.5f},
        {UnitCategory::Magic, 1.45f * 2.f, 160.f, 0.f, 0.f, 1.f},
        {UnitCategory::Hero, 1.8f * 2.f, 185.f, 0.f, 0.f, 1.f},
        {UnitCategory::Minion, 1.1f * 2.f, 105.f, 0.f, 0.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToName(c.category));
        UnitStatsState stats = Build(Unit(c.category), {&talents, &heroes}, 2.f, 1.f);
        EXPECT_FLOAT_EQ(stats.characterStats[SkillStat::Damage], c.damageEntry);
        EXPECT_FLOAT_EQ(stats.Health(), c.health);
        EXPECT_FLOAT_EQ(stats.BlockChance(), c.blockChance);
        EXPECT_FLOAT_EQ(stats.DoubleAttackChance(), c.doubleAttackChance);
        EXPECT_FLOAT_EQ(stats.AttackSpeed(), c.attackSpeed);
        // The original attack speed already includes the talent: 1.5 for Support, not the row's 1.
        EXPECT_FLOAT_EQ(stats.originalAttackSpeed, c.attackSpeed);
    }
}

TEST(UnitStats, CriticalTalents) {
    const FakeTalents talents({{T::AllCrit, 0.1f}, {T::AllCritDamage, 0.2f}});
    UnitStatsState stats = Build(Unit(UnitCategory::Magic), {&talents, nullptr});
    EXPECT_FLOAT_EQ(stats.CritChance(), 0.1f);
    // The critical multiplier starts at 1 and the talent is added to it, 1 + 0.2, while the
    // critical chance starts at 0.
    EXPECT_FLOAT_EQ(stats.critDamageMultiplier, 1.2f);
}

TEST(UnitStats, HeroUpgradeRaisesDamageAndHealth) {
    FakeHeroes heroes;
    heroes.Set(UnitType::Knight, 0.5f);
    heroes.Set(UnitType::Footman, 3.f);  // only heroes read their upgrade
    // The upgrade is added to 1 like a talent and then multiplied by the spawn modifiers: damage
    // 1.5 x 1.2 = 1.8, attack 30 x 1.8 = 54, health 1.5 x 400 x 1.5 = 900.
    UnitStatsState hero = Build(Unit(UnitCategory::Hero, 400.f, 30.f), {nullptr, &heroes}, 1.2f, 1.5f);
    EXPECT_FLOAT_EQ(hero.characterStats[SkillStat::Damage], 1.5f * 1.2f);
    EXPECT_FLOAT_EQ(hero.Health(), 1.5f * 400.f * 1.5f);
    EXPECT_FLOAT_EQ(hero.Attack(), 30.f * 1.8f);

    UnitStatsState soldier = Build(Unit(UnitCategory::Melee), {nullptr, &heroes});
    EXPECT_FLOAT_EQ(soldier.characterStats[SkillStat::Damage], 1.f);
}

// A source without a row for this hero and no source at all must both count as a bonus of 0,
// leaving the damage multiplier at 1 and the health at the row's 400.
TEST(UnitStats, HeroWithoutUpgradeRowBuildsWithZero) {
    FakeHeroes none;
    UnitStatsState noRow = Build(Unit(UnitCategory::Hero, 400.f), {nullptr, &none}, 1.f, 1.f);
    EXPECT_FLOAT_EQ(noRow.characterStats[SkillStat::Damage], 1.f);
    EXPECT_FLOAT_EQ(noRow.Health(), 400.f);

    UnitStatsState noService = Build(Unit(UnitCategory::Hero, 400.f), {}, 1.f, 1.f);
    EXPECT_FLOAT_EQ(noService.Health(), 400.f);
}

// The ability value goes into one chance entry, and for some passives the context also sets a
// duration or the push power. Burn adds its context to the standing 2, giving 3.5; stun and freeze
// end at 1.5.
TEST(UnitStats, ChancePassivesFoldIntoTheNumbers) {
    struct Case {
        PassiveAbility ability;
        // None marks a passive that folds into nothing. It is no key of the table, so the loop
        // below then expects 0 in every chance entry.
        SkillStat entry;
        float stunDuration, freezeDuration, burnDuration, pushPower;
        bool logs;
    };
    // Ability value 0.2 and context 1.5 on a ranged unit with no talents.
    const Case cases[] = {
        {PassiveAbility::StunChance, SkillStat::StunChance, 1.5f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::DoubleAttackChance, SkillStat::DoubleAttackChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::BlockChance, SkillStat::BlockChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::FreezeChance, SkillStat::FreezeChance, 0.f, 1.5f, 2.f, 0.f, true},
        {PassiveAbility::PushChance, SkillStat::Push, 0.f, 0.f, 2.f, 1.5f, true},
        {PassiveAbility::BurnChance, SkillStat::BurnChance, 0.f, 0.f, 3.5f, 0.f, true},
        {PassiveAbility::DoubleProjectileChance, SkillStat::DoubleProjectileChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::CritChance, SkillStat::CritChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::PierceChance, SkillStat::PierceChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::ReviveChance, SkillStat::ReviveChance, 0.f, 0.f, 2.f, 0.f, true},
        {PassiveAbility::Spawn, SkillStat::None, 0.f, 0.f, 2.f, 0.f, false},
        {PassiveAbility::Meteor, SkillStat::None, 0.f, 0.f, 2.f, 0.f, false},
        {PassiveAbility::GlobalBuff, SkillStat::None, 0.f, 0.f, 2.f, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToName(c.ability));
        UnitInstance unit = Unit(UnitCategory::Ranged);
        unit.ability = c.ability;
        unit.abilityValue = 0.2f;
        unit.context = 1.5f;
        // A new collector for each case, made before the state is built, so the line count below
        // covers this one construction.
        LogLines log;
        UnitStatsState stats = Build(unit, {});
        for (const auto& [key, value] : stats.characterStats) {
            // These entries are skipped because they hold base values rather than chances, or, for
            // PushPower, are checked separately below.
            if (key == SkillStat::Damage || key == SkillStat::Health || key == SkillStat::AttackSpeed ||
                key == SkillStat::MoveSpeed || key == SkillStat::PushPower)
                continue;
            EXPECT_FLOAT_EQ(value, key == c.entry ? 0.2f : 0.f) << engine::EnumToName(key);
        }
        EXPECT_FLOAT_EQ(stats.StunDuration(), c.stunDuration);
        EXPECT_FLOAT_EQ(stats.FreezeDuration(), c.freezeDuration);
        EXPECT_FLOAT_EQ(stats.BurnDuration(), c.burnDuration);
        EXPECT_FLOAT_EQ(stats.PushPower(), c.pushPower);
        ASSERT_EQ(log.lines().size(), c.logs ? 1u : 0u);
        if (c.logs) {
            // rfind with position 0 tests for a prefix, because a passive with a duration has more
            // text after the total.
            EXPECT_EQ(log.lines()[0].rfind(
                          "[PassiveAbility] " + engine::EnumToName(c.ability) + ": 0 -> 0.2 (+0.2)", 0),
                      0u)
                << log.lines()[0];
        }
    }
}

TEST(UnitStats, DurationsAppearInTheLogLine) {
    UnitInstance unit = Unit(UnitCategory::Magic);
    unit.ability = PassiveAbility::BurnChance;
    unit.abilityValue = 0.25f;
    unit.context = 1.f;
    LogLines log;
    UnitStatsState stats = Build(unit, {});
    EXPECT_FLOAT_EQ(stats.BurnDuration(), 3.f);
    ASSERT_EQ(log.lines().size(), 1u);
    // The whole line is compared here. The duration shown is the resulting total, 2 + 1 = 3, not
    // the context that was added.
    EXPECT_EQ(log.lines()[0], "[PassiveAbility] BurnChance: 0 -> 0.25 (+0.25) Duration 3");
}

using UnitStatsFromRows = DataFixture;

TEST_F(UnitStatsFromRows, TierThreeMeleeWithTalentsAndLowerTiers) {
    UnitCollection collection = UnitCollection::Load();
    std::vector<std::shared_ptr<UnitInstance>> units;
    for (const UnitData& row : collection.unitSourceData)
        units.push_back(std::make_shared<UnitInstance>(row));
    const UnitInstance& champion = *units[2];  // id 12, tier 3, BlockChance 0.05 like tiers 1 and 2
    ASSERT_EQ(champion.id, 12);
    // The null in the middle must be skipped without ending the walk, so that units[1] after it
    // still counts.
    std::vector<std::shared_ptr<UnitInstance>> lowerTiers = {units[0], nullptr, units[1]};

    const FakeTalents talents({{T::AllDamage, 0.1f},
                               {T::MeleeDamage, 0.2f},
                               {T::AllHealth, 0.05f},
                               {T::MeleeHealth, 0.15f},
                               {T::AllCrit, 0.1f},
                               {T::AllCritDamage, 0.2f},
                               {T::MeleeBlockChance, 0.02f},
                               {T::RangedExtraAttackChance, 0.5f}});
    FakeHeroes heroes;
    LogLines log;
    UnitStatsState stats(champion, nullptr, lowerTiers, 1.2f, 1.5f, {&talents, &heroes});

    // Damage (1 + 0.1 + 0.2) x 1.2; health (1 + 0.05 + 0.15) x (200 x 1.5).
    EXPECT_FLOAT_EQ(stats.characterStats[SkillStat::Damage], 1.56f);
    // The multiplier 1.56 applied to the row's damage of 20.
    EXPECT_FLOAT_EQ(stats.Attack(), 31.2f);
    EXPECT_FLOAT_EQ(stats.Health(), 360.f);
    EXPECT_FLOAT_EQ(stats.MaxHealth(), 360.f);
    EXPECT_FLOAT_EQ(stats.CritChance(), 0.1f);
    EXPECT_FLOAT_EQ(stats.critDamageMultiplier, 1.2f);
    // The talent's 0.02 plus three times 0.05: the champion's own passive and those of the two
    // lower tiers.
    EXPECT_FLOAT_EQ(stats.BlockChance(), 0.02f + 0.15f);
    // The 0.5 for ranged units is in the talents but must not reach a melee unit.
    EXPECT_FLOAT_EQ(stats.DoubleAttackChance(), 0.f);
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(stats.MoveSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(stats.originalMoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(stats.originalAttackSpeed, 1.25f);
    EXPECT_FLOAT_EQ(stats.Range(), 1.5f);
    EXPECT_FLOAT_EQ(stats.AreaOfEffect(), 0.5f);
    EXPECT_FLOAT_EQ(stats.AOEDamageMultiplier(), 0.25f);
    EXPECT_EQ(stats.UnitTargetType(), UnitTargetType::Last);
    EXPECT_EQ(stats.UnitProjectileType(), UnitProjectileType::None);
    EXPECT_EQ(stats.unitData.id, 12);

    ASSERT_EQ(log.lines().size(), 3u) << "the unit's own passive, then each lower tier in list order";
    // The running totals are matched as plain decimals, since they are float sums; just the step
    // of 0.05 is fixed.
    const std::regex line(R"(\[PassiveAbility\] BlockChance: [0-9.]+ -> [0-9.]+ \(\+0\.05\))");
    for (const std::string& text : log.lines()) EXPECT_TRUE(std::regex_match(text, line)) << text;
    // The first step starts at 0.02, which shows that talents are applied before passives.
    EXPECT_EQ(log.lines()[0].rfind("[PassiveAbility] BlockChance: 0.02 -> ", 0), 0u) << log.lines()[0];

    // The setter replaces the row's 0.25 and does not multiply it.
    stats.SetAoeMultiplier(1.f);
    EXPECT_FLOAT_EQ(stats.AOEDamageMultiplier(), 1.f);
}

TEST_F(UnitStatsFromRows, HeroFromItsUpgradeRow) {
    UnitCollection collection = UnitCollection::Load();
    UnitInstance knight(collection.unitSourceData[4]);
    ASSERT_EQ(knight.type, UnitType::Knight);
    FakeHeroes heroes;
    heroes.Set(HeroUpgradeInstance(HeroUpgradeCollection::Load().heroUpgradeCollection[0]));
    const FakeTalents talents({{T::AllDamage, 0.1f}, {T::HeroDamage, 0.1f}, {T::HeroHealth, 0.2f}});

    LogLines log;
    UnitStatsState stats(knight, nullptr, {}, 1.f, 1.f, {&talents, &heroes});
    // Damage 1 + 0.1 + 0.1 + 0.5; health (1 + 0.2 + 0.5) x 400; Meteor changes no stat.
    EXPECT_FLOAT_EQ(stats.characterStats[SkillStat::Damage], 1.7f);
    // The row's damage of 30 x 1.7. The spawn modifiers are 1 here, so talents and upgrade alone
    // make up the multiplier.
    EXPECT_FLOAT_EQ(stats.Attack(), 51.f);
    EXPECT_FLOAT_EQ(stats.Health(), 680.f);
    // Meteor is not folded into a stat, so it writes no passive line either.
    EXPECT_TRUE(log.lines().empty());
}
