/*
 * Builds a unit's starting numbers from its data row, the player's talents, the hero upgrade and
 * the battle's modifiers. The constructor first computes the base entries and copies the derived
 * fields, then runs ApplyChancePassive on the unit's own row and on each lower tier's row, which
 * adds chances and durations on top. That order matters, because the base step assigns while the
 * passive step accumulates.
 */
#include "src/data/stats/UnitStatsState.h"

#include "engine/core/Log.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/stats/IHeroUpgradeSource.h"
#include "src/data/stats/ITalentValueSource.h"

namespace Code::Data::GameplayData {

namespace {

// The talent kinds that raise one category's damage and health.
struct CategoryTalents {
    TalentTreeNodeType damage;
    TalentTreeNodeType health;
};

// A category outside these five gives nullopt, and the constructor then leaves both category
// bonuses at 0.
std::optional<CategoryTalents> TalentsOf(UnitCategory category) {
    switch (category) {
        case UnitCategory::Melee:
            return CategoryTalents{TalentTreeNodeType::MeleeDamage, TalentTreeNodeType::MeleeHealth};
        case UnitCategory::Ranged:
            return CategoryTalents{TalentTreeNodeType::RangedDamage, TalentTreeNodeType::RangedHealth};
        case UnitCategory::Support:
            return CategoryTalents{TalentTreeNodeType::SupportDamage, TalentTreeNodeType::SupportHealth};
        case UnitCategory::Magic:
            return CategoryTalents{TalentTreeNodeType::MageDamage, TalentTreeNodeType::MageHealth};
        case UnitCategory::Hero:
            return CategoryTalents{TalentTreeNodeType::HeroDamage, TalentTreeNodeType::HeroHealth};
        default:
            return std::nullopt;
    }
}

}  // namespace

// The key list fixes which stats the table has; using one outside it throws. In the body, unitData
// and unitController name the parameters, not the members, and the unitController parameter has
// already been moved from, so it must not be read there.
UnitStatsState::UnitStatsState(const UnitInstance& unitData, UnitControllerRef unitController,
                               std::span<const std::shared_ptr<UnitInstance>> previousTierUnits,
                               float damageModifier, float healthModifier, const UnitStatsSources& sources)
    : characterStats{SkillStat::Damage,
                     SkillStat::Health,
                     SkillStat::CritChance,
                     SkillStat::AttackSpeed,
                     SkillStat::BlockChance,
                     SkillStat::Push,
                     SkillStat::PushPower,
                     SkillStat::DoubleAttackChance,
                     SkillStat::DoubleProjectileChance,
                     SkillStat::StunChance,
                     SkillStat::Lifesteal,
                     SkillStat::DamageReduction,
                     SkillStat::ExecutionChance,
                     SkillStat::ProjectileSize,
                     SkillStat::Inferno,
                     SkillStat::BurnChance,
                     SkillStat::PierceChance,
                     SkillStat::ReviveChance,
                     SkillStat::FreezeChance,
                     SkillStat::MoveSpeed,
                     SkillStat::EnemyDebuff},
      unitData(unitData),
      unitController(std::move(unitController)),
      world_(sources.world) {
    // Without a talent source each bonus is 0, which leaves the 1 + bonus factors below neutral.
    auto talent = [&](TalentTreeNodeType type) {
        return sources.talents ? sources.talents->GetTalentValue(type) : 0.f;
    };
    const UnitCategory category = unitData.category;

    const float allDamage = talent(TalentTreeNodeType::AllDamage);
    const float allHealth = talent(TalentTreeNodeType::AllHealth);
    const float allCrit = talent(TalentTreeNodeType::AllCrit);
    const float allCritDamage = talent(TalentTreeNodeType::AllCritDamage);
    float categoryDamage = 0.f;
    float categoryHealth = 0.f;
    if (auto kinds = TalentsOf(category)) {
        categoryDamage = talent(kinds->damage);
        categoryHealth = talent(kinds->health);
    }
    // This bonus and the next two belong to one category each; a unit of another category gets 0
    // even when the talent is bought.
    const float meleeBlockChance =
        category == UnitCategory::Melee ? talent(TalentTreeNodeType::MeleeBlockChance) : 0.f;
    const float rangedExtraAttackChance =
        category == UnitCategory::Ranged ? talent(TalentTreeNodeType::RangedExtraAttackChance) : 0.f;
    const float supportAttackSpeed =
        category == UnitCategory::Support ? talent(TalentTreeNodeType::SupportAttackSpeed) : 0.f;

    // A hero without an upgrade row (or without the hero service) builds as if its upgrade were 0.
    float statModifier = 0.f;
    if (category == UnitCategory::Hero && sources.heroes) {
        if (auto upgrade = sources.heroes->GetCurrentUpgradeData(unitData.type))
            statModifier = upgrade->statModifier;
    }

    // Bonuses add up before they multiply: 0.1, 0.2 and 0.3 give a factor of 1.6, not the 1.716
    // that compounding would give.
    const float damageSum = allDamage + categoryDamage + statModifier;
    const float healthSum = allHealth + categoryHealth + statModifier;

    // Damage is stored as a multiplier, without the row's own damage, while Health is stored in
    // points. With a sum of 0.5 and a modifier of 2, Damage becomes 3, and a row health of 100
    // becomes 300.
    characterStats[SkillStat::Damage] = (1.f + damageSum) * damageModifier;
    characterStats[SkillStat::Health] = (1.f + healthSum) * (unitData.health * healthModifier);
    characterStats[SkillStat::CritChance] = allCrit;
    characterStats[SkillStat::AttackSpeed] = (1.f + supportAttackSpeed) * unitData.attackSpeed;
    characterStats[SkillStat::BlockChance] = meleeBlockChance;
    characterStats[SkillStat::DoubleAttackChance] = rangedExtraAttackChance;
    characterStats[SkillStat::MoveSpeed] = unitData.moveSpeed;

    // A factor, not a bonus: a talent value of 0.5 gives 1.5, which TakeDamage multiplies with the
    // host's base crit damage.
    critDamageMultiplier = 1.f + allCritDamage;

    // Copied once the Health entry has its final starting value, so the unit begins at full
    // health.
    maxHealth_ = characterStats[SkillStat::Health];
    range_ = unitData.range;
    areaOfEffect_ = unitData.aoe;
    aoeDamageMultiplier_ = unitData.aoePercentDamage;
    unitTargetType_ = unitData.targetType;
    unitProjectileType_ = unitData.projectile;
    // Burn has a base duration that passives extend, whereas stun and freeze start at 0 and get
    // theirs from passives. These assignments must stay ahead of the ApplyChancePassive calls, or
    // they would wipe what those add.
    burnDuration_ = 2.f;
    burnDamageMultiplier_ = 0.1f;
    stunDuration_ = 0.f;
    freezeDuration_ = 0.f;

    // The baselines are taken after the talents, so originalAttackSpeed already includes the
    // support bonus.
    originalMoveSpeed = characterStats[SkillStat::MoveSpeed];
    originalAttackSpeed = characterStats[SkillStat::AttackSpeed];

    // Values of the same ability stack across tiers: 0.1 from the unit's row and 0.05 from a lower
    // tier's make 0.15. Null rows are skipped.
    ApplyChancePassive(unitData);
    for (const auto& lowerTier : previousTierUnits)
        if (lowerTier) ApplyChancePassive(*lowerTier);
}

// Adds one row's passive to the current numbers and logs the change. It accumulates, so applying
// the same row twice counts it twice.
void UnitStatsState::ApplyChancePassive(const UnitInstance& row) {
    const float value = row.abilityValue;
    const float context = row.context;

    // Adds the ability value to one entry; gives the entry before and after.
    auto raise = [&](SkillStat stat) {
        const float before = characterStats[stat];
        characterStats[stat] = before + value;
        return std::pair<float, float>{before, characterStats[stat]};
    };

    switch (row.ability) {
        case PassiveAbility::StunChance: {
            auto [before, after] = raise(SkillStat::StunChance);
            // Durations stack like chances: rows with a context of 1 and 0.5 give 1.5.
            stunDuration_ += context;
            engine::Log::Info("[PassiveAbility] StunChance: {} -> {} (+{}) Duration {}", before, after, value,
                              stunDuration_);
            break;
        }
        case PassiveAbility::DoubleAttackChance: {
            auto [before, after] = raise(SkillStat::DoubleAttackChance);
            engine::Log::Info("[PassiveAbility] DoubleAttackChance: {} -> {} (+{})", before, after, value);
            break;
        }
        case PassiveAbility::BlockChance: {
            auto [before, after] = raise(SkillStat::BlockChance);
            engine::Log::Info("[PassiveAbility] BlockChance: {} -> {} (+{})", before, after, value);
            break;
        }
        case PassiveAbility::FreezeChance: {
            auto [before, after] = raise(SkillStat::FreezeChance);
            freezeDuration_ += context;
            engine::Log::Info("[PassiveAbility] FreezeChance: {} -> {} (+{}) Duration {}", before, after,
                              value, freezeDuration_);
            break;
        }
        case PassiveAbility::PushChance: {
            auto [before, after] = raise(SkillStat::Push);
            // For a push the context is strength rather than duration, and it is kept in the stat
            // table instead of a separate field.
            characterStats[SkillStat::PushPower] += context;
            engine::Log::Info("[PassiveAbility] PushChance: {} -> {} (+{})", before, after, value);
            break;
        }
        case PassiveAbility::BurnChance: {
            auto [before, after] = raise(SkillStat::BurnChance);
            // Extends the base set in the constructor, so a context of 1 turns a duration of 2
            // into 3.
            burnDuration_ += context;
            engine::Log::Info("[PassiveAbility] BurnChance: {} -> {} (+{}) Duration {}", before, after, value,
                              burnDuration_);
            break;
        }
        case PassiveAbility::DoubleProjectileChance: {
            auto [before, after] = raise(SkillStat::DoubleProjectileChance);
            engine::Log::Info("[PassiveAbility] DoubleProjectileChance: {} -> {} (+{})", before, after,
                              value);
            break;
        }
        case PassiveAbility::CritChance: {
            auto [before, after] = raise(SkillStat::CritChance);
            engine::Log::Info("[PassiveAbility] CritChance: {} -> {} (+{})", before, after, value);
            break;
        }
        case PassiveAbility::PierceChance: {
            auto [before, after] = raise(SkillStat::PierceChance);
            engine::Log::Info("[PassiveAbility] PierceChance: {} -> {} (+{})", before, after, value);
            break;
        }
        case PassiveAbility::ReviveChance: {
            auto [before, after] = raise(SkillStat::ReviveChance);
            engine::Log::Info("[PassiveAbility] ReviveChance: {} -> {} (+{})", before, after, value);
            break;
        }
        // Other abilities leave the stats untouched and log nothing. A new chance ability needs
        // its own case above and its stat in the constructor's key list, since raise throws on a
        // missing key.
        default:
            // Spawn and the timed abilities are run by the passive ability system.
            break;
    }
}

}  // namespace Code::Data::GameplayData
