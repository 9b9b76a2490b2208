#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/SkillStat.h"
#include "src/data/enums/StatusType.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitTargetType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/AppliedItem.h"
#include "src/data/stats/IUnitStatsWorld.h"
#include "src/data/stats/StatTable.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Data::GameplayData {

class ITalentValueSource;
class IHeroUpgradeSource;
class IUnitStatsHost;

// What building a unit's numbers reads of the player's progress. Without a talent source
// every talent bonus counts 0; without a hero source (or a hero without an upgrade row) the
// hero's upgrade counts 0.
struct UnitStatsSources {
    const ITalentValueSource* talents = nullptr;
    const IHeroUpgradeSource* heroes = nullptr;
    // The battle the unit fights in, for its health bar, effects and allies; none in a test
    // of the bare numbers.
    std::weak_ptr<IUnitStatsWorld> world = {};
};

// One unit's live battle numbers: the stat table keyed by SkillStat, a few plain values, the
// item cards applied to it, its speed multipliers and the morale buff it gives. Made by the
// stats system when the unit spawns and held by the unit for its whole life; it is shared
// (std::shared_ptr) with the records and projectiles that carry it.
class UnitStatsState {
public:
    using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;

    // Builds the numbers from the row, the talents, the hero's upgrade, the spawn's modifiers
    // and the chance passives of the unit and of the lower tiers of its line (in list order).
    // Null entries of previousTierUnits are skipped.
    UnitStatsState(const UnitInstance& unitData, UnitControllerRef unitController,
                   std::span<const std::shared_ptr<UnitInstance>> previousTierUnits, float damageModifier,
                   float healthModifier, const UnitStatsSources& sources);
    // A pending morale end dies with the state.
    ~UnitStatsState();
    UnitStatsState(const UnitStatsState&) = delete;
    UnitStatsState& operator=(const UnitStatsState&) = delete;

    // unitData.damage x the Damage entry.
    float Attack() const { return unitData.damage * characterStats[SkillStat::Damage]; }
    float Health() const { return characterStats[SkillStat::Health]; }
    float AttackSpeed() const { return characterStats[SkillStat::AttackSpeed]; }
    float MoveSpeed() const { return characterStats[SkillStat::MoveSpeed]; }
    float CritChance() const { return characterStats[SkillStat::CritChance]; }
    float BlockChance() const { return characterStats[SkillStat::BlockChance]; }
    float DoubleAttackChance() const { return characterStats[SkillStat::DoubleAttackChance]; }
    float DoubleProjectileChance() const { return characterStats[SkillStat::DoubleProjectileChance]; }
    float StunChance() const { return characterStats[SkillStat::StunChance]; }
    float Lifesteal() const { return characterStats[SkillStat::Lifesteal]; }
    float DamageReduction() const { return characterStats[SkillStat::DamageReduction]; }
    float ExecutionChance() const { return characterStats[SkillStat::ExecutionChance]; }
    float ProjectileSize() const { return characterStats[SkillStat::ProjectileSize]; }
    float Inferno() const { return characterStats[SkillStat::Inferno]; }
    float BurnChance() const { return characterStats[SkillStat::BurnChance]; }
    float PierceChance() const { return characterStats[SkillStat::PierceChance]; }
    float ReviveChance() const { return characterStats[SkillStat::ReviveChance]; }
    float FreezeChance() const { return characterStats[SkillStat::FreezeChance]; }
    // The Push entry.
    float PushChance() const { return characterStats[SkillStat::Push]; }
    float PushPower() const { return characterStats[SkillStat::PushPower]; }

    float MaxHealth() const { return maxHealth_; }
    void SetMaxHealth(float value) { maxHealth_ = value; }
    float Range() const { return range_; }
    void SetRange(float value) { range_ = value; }
    float AreaOfEffect() const { return areaOfEffect_; }
    void SetAreaOfEffect(float value) { areaOfEffect_ = value; }
    float AOEDamageMultiplier() const { return aoeDamageMultiplier_; }
    // The barrel bomb sets it to 1.
    void SetAoeMultiplier(float value) { aoeDamageMultiplier_ = value; }
    GameplayData::UnitTargetType UnitTargetType() const { return unitTargetType_; }
    void SetUnitTargetType(GameplayData::UnitTargetType value) { unitTargetType_ = value; }
    GameplayData::UnitProjectileType UnitProjectileType() const { return unitProjectileType_; }
    void SetUnitProjectileType(GameplayData::UnitProjectileType value) { unitProjectileType_ = value; }
    float StunDuration() const { return stunDuration_; }
    void SetStunDuration(float value) { stunDuration_ = value; }
    float BurnDamageMultiplier() const { return burnDamageMultiplier_; }
    void SetBurnDamageMultiplier(float value) { burnDamageMultiplier_ = value; }
    float BurnDuration() const { return burnDuration_; }
    void SetBurnDuration(float value) { burnDuration_ = value; }
    float FreezeDuration() const { return freezeDuration_; }
    void SetFreezeDuration(float value) { freezeDuration_ = value; }

    // Applies an item card by its action type, first taking off the card applied under the
    // same slot name. isUpgrade shows the upgrade effect of damage cards; isInitialization
    // suppresses the heal effect of health cards.
    void ModifyStats(const ItemInstance& itemInstance, bool isUpgrade, bool isInitialization);
    // Undoes what the card did and forgets it.
    void RemoveAppliedSkill(const AppliedItem& appliedItem);
    void RemoveBlessings();

    void ApplyMovementModifier(StatusType statusType, float movementMultiplier);
    void RemoveMovementModifier(StatusType statusType);
    void ApplyMovementModifier(PassiveAbility passiveAbility, float movementMultiplier);
    void RemoveMovementModifier(PassiveAbility passiveAbility);
    void ApplyAttackSpeedModifier(PassiveAbility passiveAbility, float attackSpeedMultiplier);
    void RemoveAttackSpeedModifier(PassiveAbility passiveAbility);

    // Buffs the movement and attack speed of every ally on the field by 1 + moraleBuffPercent
    // for moraleDurationSeconds of real time (until cleared when 0 or less). Does nothing
    // while this unit's buff is already running.
    void ApplyMoralePassive(float moraleBuffPercent, float moraleDurationSeconds,
                            std::function<void()> moraleEndedCallbackParameter);

    // Applies one hit: critical factor, block roll, damage reduction, the hit sound and the
    // floating number shown at position. status is what caused the damage (None for a hit).
    void TakeDamage(engine::Vector3 position, float damage, bool isCrit, StatusType status);
    // Health -= damage with no clamp, number, sound or effect.
    void TakeSelfDamage(float damage);
    bool IsDied() const { return Health() <= 0.f; }
    // Heals a share of the maximum health.
    void Heal(float healingValue);
    // Heals whole hit points and shows them.
    void HealAbsolute(int healingValue);
    // Heals hit points (life steal).
    void HealUnit(float healAmount);
    void SetHealth(float remainingHPPercentage);
    void RestoreHP();
    // Ends the morale buff this unit gives, when it runs: the allies lose it, the effects go
    // back, the pending end is killed and the callback runs.
    void ClearMoralePassive();

    // The battle's side of the health rules; without one the numbers change and nothing is
    // shown or heard, and critical hits take a base of 1.
    static void SetHost(IUnitStatsHost* host);
    static IUnitStatsHost* Host();

    // The stat table: the same 21 keys from construction on.
    StatTable characterStats;
    // The item cards applied, by the member name of their ItemType.
    std::map<std::string, AppliedItem> appliedSkills;
    UnitInstance unitData;
    UnitControllerRef unitController;

    std::map<StatusType, float> movementStatusMultipliers;
    std::map<PassiveAbility, float> movementPassiveMultipliers;
    float originalMoveSpeed = 0.f;
    std::map<PassiveAbility, float> attackPassiveMultipliers;
    float originalAttackSpeed = 0.f;
    // The last entry each multiplier table let go of, reused by its next new entry: buffs and
    // statuses come and go on whole armies at a time.
    std::map<StatusType, float>::node_type spareStatusMultiplier;
    std::map<PassiveAbility, float>::node_type spareMovementMultiplier;
    std::map<PassiveAbility, float>::node_type spareAttackMultiplier;

    // The morale buff this unit gives (its effects and pending end are kept with the buff's rules).
    bool hasMoralePassive = false;
    std::vector<std::weak_ptr<UnitStatsState>> moraleAffectedUnits;
    float moraleMovementMultiplier = 1.f;
    float moraleAttackSpeedMultiplier = 1.f;
    // The haste effects kept on the buffed allies, each as its give-back.
    std::vector<IUnitStatsWorld::EffectReturn> moraleVfxObjects;
    engine::Tween moraleDurationTween;
    std::function<void()> onMoraleEnded;

    // The unit's own factor on critical damage.
    float critDamageMultiplier = 1.f;

private:
    // Folds one row's chance passive into the numbers and logs the change.
    void ApplyChancePassive(const UnitInstance& row);
    void RaiseMaxHealth(AppliedItem& applied, float statModifier, const std::string& target, bool isInitialization);
    void LowerMaxHealth(AppliedItem& applied, float statModifier, const std::string& target);
    void RemoveHealthShare(float recordedHealth);
    void UpdateMoveSpeed();
    void UpdateAttackSpeed();

    std::weak_ptr<IUnitStatsWorld> world_;

    float maxHealth_ = 0.f;
    float range_ = 0.f;
    float areaOfEffect_ = 0.f;
    float aoeDamageMultiplier_ = 0.f;
    GameplayData::UnitTargetType unitTargetType_{};
    GameplayData::UnitProjectileType unitProjectileType_{};
    float stunDuration_ = 0.f;
    float burnDamageMultiplier_ = 0.f;
    float burnDuration_ = 0.f;
    float freezeDuration_ = 0.f;
};

}  // namespace Code::Data::GameplayData
