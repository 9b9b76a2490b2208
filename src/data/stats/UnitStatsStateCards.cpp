// Item cards, speed multipliers and morale of UnitStatsState.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/motion/Tweens.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Data::GameplayData {

namespace {

// The slot name depends on the item type alone, not on the action, so a unit holds at most one
// card per item type. A second card of the same type replaces the first even when the two change
// different stats.
std::string SlotKey(ItemType type) { return engine::EnumToName(type); }

// An action the card never recorded counts as 0, so taking it off leaves the number as it was.
float Recorded(const AppliedItem& applied, ActionType key) {
    auto it = applied.appliedStats.find(key);
    return it == applied.appliedStats.end() ? 0.f : it->second;
}

}  // namespace

// The delayed call holds a bare this. Left running, it would call ClearMoralePassive on a
// destroyed object.
UnitStatsState::~UnitStatsState() { moraleDurationTween.Kill(); }

// Each branch changes the numbers and records the change in applied, which RemoveAppliedSkill
// later reads to undo it. A new action type therefore needs a matching branch in both methods.
void UnitStatsState::ModifyStats(const ItemInstance& itemInstance, bool isUpgrade, bool isInitialization) {
    const float s = itemInstance.statModifier;
    const std::string key = SlotKey(itemInstance.type);
    const std::string unitName = engine::EnumToName(unitData.type);
    const std::string target = engine::EnumToName(itemInstance.target);
    engine::Log::Info("UnitStatsState: {} ModifyStats {} {} {} applied count {} key: {}", unitName, target,
                      engine::EnumToName(itemInstance.actionType), s, appliedSkills.size(), key);

    // The old card comes off before the new one is measured, so percentages don't build on the
    // card being replaced. With a base maximum health of 100 and an old card of 0.2, a new card of
    // 0.5 gives 100 + 50 = 150, not 120 + 60 = 180. A card whose action changes nothing still
    // empties the slot.
    if (auto it = appliedSkills.find(key); it != appliedSkills.end()) {
        // A copy, because RemoveAppliedSkill erases this map entry and a reference into the map
        // would dangle by the end of the call.
        const AppliedItem previous = it->second;
        RemoveAppliedSkill(previous);
    }

    AppliedItem applied{itemInstance, {}};

    // Adds s to one entry, records it under the action and logs the change with its word.
    auto raiseEntry = [&](SkillStat stat, ActionType action, const char* word) {
        const float before = characterStats[stat];
        characterStats[stat] = before + s;
        applied.appliedStats[action] = s;
        // The map stores a copy, so the change has to be recorded in applied before this line;
        // anything written to applied later would be missing at removal.
        appliedSkills[key] = applied;
        engine::Log::Info("UnitStatsState: {} {} {} applied prev value: {} curr value {}", unitName, word, target,
                          before, characterStats[stat]);
    };

    switch (itemInstance.actionType) {
        case ActionType::Health:
            // RaiseMaxHealth writes the health change into applied, so it has to run before
            // applied is stored.
            RaiseMaxHealth(applied, s, target, isInitialization);
            appliedSkills[key] = applied;
            break;
        case ActionType::Damage: {
            const float before = Attack();
            // The entry is a factor on the row's damage, so s counts as a share of that damage,
            // not as points. With a row damage of 40, raising the entry from 1 by 0.25 moves
            // Attack from 40 to 50.
            characterStats[SkillStat::Damage] += s;
            applied.appliedStats[ActionType::Damage] = s;
            appliedSkills[key] = applied;
            engine::Log::Info("UnitStatsState: {} Damage {} applied prev value: {} curr value {}", unitName, target,
                              before, Attack());
            if (isUpgrade)
                if (auto world = world_.lock()) world->ShowUpgradeEffect(unitController);
            break;
        }
        case ActionType::BlockChance:
            raiseEntry(SkillStat::BlockChance, ActionType::BlockChance, "BlockChance");
            break;
        case ActionType::DoubleAttackChance:
            raiseEntry(SkillStat::DoubleAttackChance, ActionType::DoubleAttackChance, "AttackTwiceChance");
            break;
        case ActionType::CritChance:
            raiseEntry(SkillStat::CritChance, ActionType::CritChance, "CritChance");
            break;
        case ActionType::DamageReduction:
            raiseEntry(SkillStat::DamageReduction, ActionType::DamageReduction, "DamageReduction");
            break;
        case ActionType::PierceChance:
            raiseEntry(SkillStat::PierceChance, ActionType::PierceChance, "PierceChance");
            break;
        case ActionType::AttackSpeed: {
            const float before = originalAttackSpeed;
            // The card changes the base speed, not the AttackSpeed entry, which UpdateAttackSpeed
            // rebuilds from the base. A base of 0.3 with s = -0.5 stops at 0 and records -0.3
            // instead of -0.5.
            originalAttackSpeed = std::max(0.f, originalAttackSpeed + s);
            // The change actually made, so that a card cut short at 0 comes off exactly.
            applied.appliedStats[ActionType::AttackSpeed] = originalAttackSpeed - before;
            appliedSkills[key] = applied;
            UpdateAttackSpeed();
            engine::Log::Info("UnitStatsState: {} AttackSpeedBase {} applied prev base: {} curr base {} curr value {}",
                              unitName, target, before, originalAttackSpeed, AttackSpeed());
            break;
        }
        // One modifier raises both damage and maximum health. The two changes are recorded under
        // the Damage and Health actions, not under Gem, and the removal looks them up by those
        // same keys.
        case ActionType::Gem: {
            const float before = Attack();
            characterStats[SkillStat::Damage] += s;
            applied.appliedStats[ActionType::Damage] = s;
            RaiseMaxHealth(applied, s, target, isInitialization);
            appliedSkills[key] = applied;
            engine::Log::Info("UnitStatsState: {} Gem Attack {} Modifier {} applied prev value: {} curr value {}",
                              unitName, target, s, before, Attack());
            break;
        }
        case ActionType::EnemyDebuff: {
            const float before = Attack();
            characterStats[SkillStat::EnemyDebuff] = s;
            characterStats[SkillStat::Damage] -= s;
            // Recorded with its sign, unlike the health loss, which LowerMaxHealth records as a
            // positive amount. The removal depends on this difference.
            applied.appliedStats[ActionType::Damage] = -s;
            applied.appliedStats[ActionType::EnemyDebuff] = s;
            LowerMaxHealth(applied, s, target);
            appliedSkills[key] = applied;
            engine::Log::Info(
                "UnitStatsState: {} Enemy Debuff Attack {} Modifier {} applied prev value: {} curr value {}",
                unitName, target, s, before, Attack());
            break;
        }
        default:
            // None and Spawn change nothing.
            break;
    }
}

void UnitStatsState::RaiseMaxHealth(AppliedItem& applied, float statModifier, const std::string& target,
                                    bool isInitialization) {
    const float old = maxHealth_;
    maxHealth_ = old + old * statModifier;
    float& health = characterStats[SkillStat::Health];
    // Current health keeps its share of the maximum: 50 of 100 raised by 0.2 becomes 60 of 120. An
    // old maximum of 0 has no share to keep and would divide by zero, so health then stays as it
    // is.
    if (old != 0.f) health = maxHealth_ * (health / old);
    applied.appliedStats[ActionType::Health] = old * statModifier;
    if (auto world = world_.lock()) {
        world->RefreshHealthBar(unitController);
        if (!isInitialization) world->ShowHealEffect(unitController);
    }
    engine::Log::Info("UnitStatsState: Heal Increased {} applied prev value: {} curr max value {} curr health {}",
                      target, old, maxHealth_, health);
}

void UnitStatsState::LowerMaxHealth(AppliedItem& applied, float statModifier, const std::string& target) {
    const float old = maxHealth_;
    maxHealth_ = old - old * statModifier;
    float& health = characterStats[SkillStat::Health];
    if (old != 0.f) health = maxHealth_ * (health / old);
    applied.appliedStats[ActionType::Health] = old * statModifier;
    if (auto world = world_.lock()) world->RefreshHealthBar(unitController);
    engine::Log::Info("UnitStatsState: Heal Decreased {} applied prev value: {} curr max value {} curr health {}",
                      target, old, maxHealth_, health);
}

// Takes recorded points off the maximum and scales current health to match. Removing 20 from 60 of
// 120 leaves 50 of 100. As in RaiseMaxHealth, an old maximum of 0 leaves health alone.
void UnitStatsState::RemoveHealthShare(float recordedHealth) {
    const float old = maxHealth_;
    maxHealth_ = old - recordedHealth;
    float& health = characterStats[SkillStat::Health];
    if (old != 0.f) health = maxHealth_ * (health / old);
}

// Works from the recorded changes, not from the card's statModifier, because a recorded change can
// be a number of points or a change cut short. The card's own action type picks the branch, so the
// stat undone is the one this card changed, whatever card comes next.
void UnitStatsState::RemoveAppliedSkill(const AppliedItem& appliedItem) {
    const std::string unitName = engine::EnumToName(unitData.type);
    const ItemInstance& card = appliedItem.itemData;

    // Takes the recorded change off one entry and logs it with its word.
    auto lowerEntry = [&](SkillStat stat, ActionType action, const char* word) {
        const float change = Recorded(appliedItem, action);
        const float before = characterStats[stat];
        characterStats[stat] = before - change;
        engine::Log::Info("UnitStatsState: {} Remove {}: {} -> {} (-{})", unitName, word, before, characterStats[stat],
                          change);
    };

    switch (card.actionType) {
        case ActionType::Health: {
            const float recorded = Recorded(appliedItem, ActionType::Health);
            const float old = maxHealth_;
            RemoveHealthShare(recorded);
            engine::Log::Info("UnitStatsState: {} Remove Health: {} -> {} (-{})", unitName, old, maxHealth_, recorded);
            break;
        }
        case ActionType::Damage:
            lowerEntry(SkillStat::Damage, ActionType::Damage, "Damage");
            break;
        case ActionType::BlockChance:
            lowerEntry(SkillStat::BlockChance, ActionType::BlockChance, "BlockChance");
            break;
        case ActionType::DoubleAttackChance:
            lowerEntry(SkillStat::DoubleAttackChance, ActionType::DoubleAttackChance, "DoubleAttackChance");
            break;
        case ActionType::CritChance:
            lowerEntry(SkillStat::CritChance, ActionType::CritChance, "CritChance");
            break;
        case ActionType::DamageReduction:
            lowerEntry(SkillStat::DamageReduction, ActionType::DamageReduction, "DamageReduction");
            break;
        case ActionType::PierceChance:
            lowerEntry(SkillStat::PierceChance, ActionType::PierceChance, "PierceChance");
            break;
        case ActionType::AttackSpeed: {
            const float recorded = Recorded(appliedItem, ActionType::AttackSpeed);
            const float before = originalAttackSpeed;
            // A card that slowed the unit has a negative record, so subtracting it raises the
            // base: 0 - (-0.3) gives 0.3. The base has to be set before UpdateAttackSpeed, which
            // reads it.
            originalAttackSpeed = std::max(0.f, originalAttackSpeed - recorded);
            UpdateAttackSpeed();
            engine::Log::Info("UnitStatsState: {} Remove AttackSpeedBase: {} -> {} (-{}) curr value {}", unitName,
                              before, originalAttackSpeed, recorded, AttackSpeed());
            break;
        }
        case ActionType::Gem: {
            const float recordedHealth = Recorded(appliedItem, ActionType::Health);
            const float recordedDamage = Recorded(appliedItem, ActionType::Damage);
            const float oldMax = maxHealth_;
            RemoveHealthShare(recordedHealth);
            const float beforeDamage = characterStats[SkillStat::Damage];
            characterStats[SkillStat::Damage] = beforeDamage - recordedDamage;
            engine::Log::Info("UnitStatsState: {} Remove Health: Prev Health {} -> {} (-{}) Prev Damage {} -> {})",
                              unitName, oldMax, maxHealth_, recordedHealth, beforeDamage,
                              characterStats[SkillStat::Damage]);
            break;
        }
        case ActionType::EnemyDebuff: {
            const float recordedDebuff = Recorded(appliedItem, ActionType::EnemyDebuff);
            const float recordedDamage = Recorded(appliedItem, ActionType::Damage);
            const float recordedHealth = Recorded(appliedItem, ActionType::Health);
            float& debuff = characterStats[SkillStat::EnemyDebuff];
            float& damage = characterStats[SkillStat::Damage];
            float& health = characterStats[SkillStat::Health];
            const float debuffBefore = debuff, damageBefore = damage, maxBefore = maxHealth_, healthBefore = health;
            debuff -= recordedDebuff;
            // The recorded damage change is negative: taking it off gives back what the debuff took.
            damage -= recordedDamage;
            // The health loss was recorded as a positive amount, so it is added here: a debuff of
            // 0.2 on a maximum of 100 left 80 and recorded 20, and 80 + 20 gives 100.
            maxHealth_ += recordedHealth;
            health += recordedHealth;
            engine::Log::Info(
                "UnitStatsState: Debuff prev {} curr {} Damage prev {} curr {} MaxHealth prev {} curr {} CurrentHealth "
                "prev {} curr {}",
                debuffBefore, debuff, damageBefore, damage, maxBefore, maxHealth_, healthBefore, health);
            break;
        }
        default:
            break;
    }
    // Runs for every action type, including those that changed nothing. It clears the slot by item
    // type, so a reference into appliedSkills passed by the caller is dead from here on.
    appliedSkills.erase(SlotKey(card.type));
}

void UnitStatsState::RemoveBlessings() {
    if (auto it = appliedSkills.find(SlotKey(ItemType::Blessing)); it != appliedSkills.end()) {
        // Copied for the same reason as in ModifyStats: the call erases the entry that it points
        // to.
        const AppliedItem blessing = it->second;
        RemoveAppliedSkill(blessing);
    }
}

namespace {

// Sets the key's multiplier, a new entry taking the table's spare one when it has it.
template <class Map>
void SetMultiplier(Map& table, typename Map::node_type& spare, typename Map::key_type key, float multiplier) {
    // A key has one multiplier, so applying it again replaces the value and doesn't stack: 1.2
    // followed by 1.3 leaves 1.3, not 1.56.
    if (auto it = table.find(key); it != table.end()) {
        it->second = multiplier;
        return;
    }
    if (spare) {
        // The key of an element inside a map is const, but an extracted node lets it be changed.
        // That is how one entry's memory can serve another key without a new allocation.
        spare.key() = key;
        spare.mapped() = multiplier;
        table.insert(std::move(spare));
        spare = {};
        return;
    }
    table.emplace(key, multiplier);
}

// Drops the key's multiplier, keeping its entry as the table's spare; whether there was one.
template <class Map>
bool DropMultiplier(Map& table, typename Map::node_type& spare, typename Map::key_type key) {
    auto node = table.extract(key);
    if (!node) return false;
    // Only one spare is kept per table. If one was already waiting, this assignment frees it.
    spare = std::move(node);
    return true;
}

}  // namespace

// Negative multipliers count as 0, so a modifier can stop the unit but not turn its speed
// negative. Status and passive multipliers sit in separate tables, and both kinds multiply into
// the speed.
void UnitStatsState::ApplyMovementModifier(StatusType statusType, float movementMultiplier) {
    SetMultiplier(movementStatusMultipliers, spareStatusMultiplier, statusType,
                  std::max(0.f, movementMultiplier));
    UpdateMoveSpeed();
}

void UnitStatsState::RemoveMovementModifier(StatusType statusType) {
    // With no entry under the key the speed can't have changed, so the recalculation is skipped.
    if (DropMultiplier(movementStatusMultipliers, spareStatusMultiplier, statusType)) UpdateMoveSpeed();
}

void UnitStatsState::ApplyMovementModifier(PassiveAbility passiveAbility, float movementMultiplier) {
    SetMultiplier(movementPassiveMultipliers, spareMovementMultiplier, passiveAbility,
                  std::max(0.f, movementMultiplier));
    UpdateMoveSpeed();
}

void UnitStatsState::RemoveMovementModifier(PassiveAbility passiveAbility) {
    if (DropMultiplier(movementPassiveMultipliers, spareMovementMultiplier, passiveAbility))
        UpdateMoveSpeed();
}

void UnitStatsState::ApplyAttackSpeedModifier(PassiveAbility passiveAbility, float attackSpeedMultiplier) {
    SetMultiplier(attackPassiveMultipliers, spareAttackMultiplier, passiveAbility,
                  std::max(0.f, attackSpeedMultiplier));
    UpdateAttackSpeed();
}

void UnitStatsState::RemoveAttackSpeedModifier(PassiveAbility passiveAbility) {
    if (DropMultiplier(attackPassiveMultipliers, spareAttackMultiplier, passiveAbility)) UpdateAttackSpeed();
}

// Always starts again from originalMoveSpeed instead of dividing a multiplier back out, which
// would be impossible after a multiplier of 0. A base of 4 with 0.5 and 1.2 gives 2.4, and
// dropping the 0.5 gives 4.8. A value written straight to the MoveSpeed entry lasts only until the
// next call.
void UnitStatsState::UpdateMoveSpeed() {
    float speed = originalMoveSpeed;
    for (const auto& [status, multiplier] : movementStatusMultipliers) speed *= multiplier;
    for (const auto& [ability, multiplier] : movementPassiveMultipliers) speed *= multiplier;
    characterStats[SkillStat::MoveSpeed] = speed;
}

void UnitStatsState::UpdateAttackSpeed() {
    float product = 1.f;
    for (const auto& [ability, multiplier] : attackPassiveMultipliers) product *= multiplier;
    characterStats[SkillStat::AttackSpeed] = originalAttackSpeed * product;
    // The animation gets the product of the passives without the base speed. With a base of 2 and
    // multipliers 1.2 and 0.5, the entry becomes 1.2 and the animation gets 0.6. Cards change only
    // the base, so they leave this factor as it was.
    if (auto world = world_.lock()) world->SetAttackAnimationSpeedMultiplier(unitController, product);
}

void UnitStatsState::ApplyMoralePassive(float moraleBuffPercent, float moraleDurationSeconds,
                                        std::function<void()> moraleEndedCallbackParameter) {
    if (hasMoralePassive) return;
    onMoraleEnded = std::move(moraleEndedCallbackParameter);
    hasMoralePassive = true;
    // The percentage is a fraction: 0.2 gives a multiplier of 1.2.
    const float m = 1.f + moraleBuffPercent;
    moraleMovementMultiplier = m;
    moraleAttackSpeedMultiplier = m;
    moraleAffectedUnits.clear();

    // Without a world no ally is buffed, but the buff still counts as running and its end is still
    // scheduled, so the callback is still reached.
    if (auto world = world_.lock()) {
        for (const std::shared_ptr<UnitStatsState>& ally : world->AllyUnitStats(unitController)) {
            if (!ally) continue;
            // All morale buffs share the GlobalBuff key, so an ally buffed by two units carries
            // the later multiplier, not the product of both.
            ally->ApplyMovementModifier(PassiveAbility::GlobalBuff, m);
            ally->ApplyAttackSpeedModifier(PassiveAbility::GlobalBuff, m);
            if (IUnitStatsWorld::EffectReturn effect = world->ShowHasteEffect(ally->unitController))
                moraleVfxObjects.push_back(std::move(effect));
            // Held weakly, so the buff doesn't keep an ally's state alive after its unit lets go
            // of it.
            moraleAffectedUnits.push_back(ally);
        }
    }

    // The state kills this call when the buff ends earlier or the state goes, so it never
    // reaches a state that is gone.
    if (moraleDurationSeconds > 0.f)
        moraleDurationTween = engine::Tweens::DelayedCall(moraleDurationSeconds, [this] { ClearMoralePassive(); }, true);
}

void UnitStatsState::ClearMoralePassive() {
    // Makes a repeated call harmless: once the buff has ended, whether by the timer or by a direct
    // call, nothing is undone twice and the callback doesn't run again.
    if (!hasMoralePassive) return;
    moraleDurationTween.Kill();
    moraleDurationTween = {};
    // Taken out first so that a callback that starts a new buff works on fresh lists.
    auto affected = std::move(moraleAffectedUnits);
    auto effects = std::move(moraleVfxObjects);
    // A moved-from vector is valid but its contents are unspecified, so both lists are emptied
    // explicitly.
    moraleAffectedUnits.clear();
    moraleVfxObjects.clear();
    for (const auto& weakAlly : affected) {
        if (auto ally = weakAlly.lock()) {
            ally->RemoveMovementModifier(PassiveAbility::GlobalBuff);
            ally->RemoveAttackSpeedModifier(PassiveAbility::GlobalBuff);
        }
    }
    for (const auto& giveBack : effects)
        if (giveBack) giveBack();
    // The lists keep their room for the next buff, unless a give-back started one meanwhile.
    affected.clear();
    effects.clear();
    if (moraleAffectedUnits.empty()) moraleAffectedUnits.swap(affected);
    if (moraleVfxObjects.empty()) moraleVfxObjects.swap(effects);
    // Moved into a local because the callback may start a new buff, which assigns onMoraleEnded
    // while the old function is still running.
    auto ended = std::move(onMoraleEnded);
    onMoraleEnded = nullptr;
    // Has to come before the callback: with the flag still set, ApplyMoralePassive would return at
    // once and a buff started from the callback would be lost.
    hasMoralePassive = false;
    if (ended) ended();
}

}  // namespace Code::Data::GameplayData
