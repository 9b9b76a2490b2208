// The damage, healing and death rules of a unit's numbers.

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "src/core/TextPrettifier.h"
#include "src/data/Rounding.h"
#include "src/data/stats/IUnitStatsHost.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Data::GameplayData {

namespace {

// Shared by all unit states and not owned: SetHost only stores the pointer, so the host must stay
// alive while it is set. While it is null the health rules still run, without display or sound,
// and the base crit factor is 1.
IUnitStatsHost* host_ = nullptr;

constexpr const char* kBlockedText = "Blocked!";

// The status wins over the crit flag: a critical burn hit is still shown as burn damage.
PopUpType DamageKind(StatusType status, bool isCrit) {
    switch (status) {
        case StatusType::None: return isCrit ? PopUpType::CriticalDamage : PopUpType::StandardDamage;
        case StatusType::Burn: return PopUpType::BurnDamage;
        case StatusType::Poison: return PopUpType::PoisonDamage;
        default: return PopUpType::StandardDamage;
    }
}

}  // namespace

void UnitStatsState::SetHost(IUnitStatsHost* host) { host_ = host; }

IUnitStatsHost* UnitStatsState::Host() { return host_; }

// Order matters: crit, block roll, reduction, then health loss. A 50 crit with base 2 and
// multiplier 1.1 becomes 110, and a reduction of 0.2 leaves 88; a unit with 60 health drops to 0
// while the text shows 88.
void UnitStatsState::TakeDamage(engine::Vector3 position, float damage, bool isCrit, StatusType status) {
    if (isCrit) damage = damage * (host_ ? host_->BaseCritDamage() : 1.f) * critDamageMultiplier;

    // The block roll comes before the reduction and whatever the damage.
    const float roll = engine::Random::Range(0.f, 100.f);
    // The chance is a fraction: 0.25 blocks rolls up to 25.
    if (roll <= BlockChance() * 100.f) {
        if (host_) {
            host_->ShowFloatingText(host_->PositionOf(unitController), kBlockedText, PopUpType::Dodge);
            host_->PlaySound(SoundClipType::HitBlock);
        }
        return;
    }

    damage = damage - damage * DamageReduction();
    // A reduction above 1 turns damage negative, for example 50 at 1.2 gives -10; without this
    // exit the subtraction below would add health.
    if (damage < 0.f) {
        if (host_) {
            host_->ShowFloatingText(host_->PositionOf(unitController), "0", PopUpType::StandardDamage);
            host_->PlaySound(SoundClipType::HitBlock);
        }
        return;
    }

    float& health = characterStats[SkillStat::Health];
    health -= std::min(damage, health);
    if (host_) host_->PlaySound(SoundClipType::Hit);

    // The number shows the damage before the cap at the remaining health.
    const int32_t shown = std::max(1, RoundHalfEvenToInt(damage));
    const std::string text = Code::Core::TextPrettifier::Prettify(static_cast<float>(shown), false);

    if (health <= 0.f && hasMoralePassive) ClearMoralePassive();

    if (host_) host_->ShowFloatingText(position, text, DamageKind(status, isCrit));
}

// Bypasses block, reduction and the cap, so health can fall below 0 and a death test must accept
// negative values.
void UnitStatsState::TakeSelfDamage(float damage) { characterStats[SkillStat::Health] -= damage; }

// Takes a fraction of maximum health: 0.25 on a maximum of 200 restores 50, capped at the maximum.
void UnitStatsState::Heal(float healingValue) {
    float& health = characterStats[SkillStat::Health];
    health = std::min(health + MaxHealth() * healingValue, MaxHealth());
    if (!host_) return;
    host_->RefreshHealthBar(unitController);
    host_->ShowEffect(VFXType::Heal, "EnemyPosition", host_->PositionOf(unitController));
}

// Takes points, not a fraction. The text shows the amount asked for: healing 30 at 190 of 200 adds
// 10 but shows 30.
void UnitStatsState::HealAbsolute(int healingValue) {
    float& health = characterStats[SkillStat::Health];
    health = std::min(health + static_cast<float>(healingValue), MaxHealth());
    if (!host_) return;
    host_->RefreshHealthBar(unitController);
    const engine::Vector3 at = host_->PositionOf(unitController);
    host_->ShowFloatingText(at + engine::Vector3(0.f, 2.f, 0.f), std::to_string(healingValue), PopUpType::Healing);
    host_->ShowEffect(VFXType::PriestHeal, "UnitPosition", at);
    host_->PlaySound(SoundClipType::Heal);
}

void UnitStatsState::HealUnit(float healAmount) {
    float& health = characterStats[SkillStat::Health];
    health = std::min(health + healAmount, MaxHealth());
    if (!host_) return;
    host_->RefreshHealthBar(unitController);
    host_->ShowEffect(VFXType::Heal, "EnemyPosition", host_->PositionOf(unitController));
}

// The argument is a fraction despite its name: 0.5 means half of the maximum.
void UnitStatsState::SetHealth(float remainingHPPercentage) {
    characterStats[SkillStat::Health] = MaxHealth() * remainingHPPercentage;
    if (host_) host_->RefreshHealthBar(unitController);
}

void UnitStatsState::RestoreHP() {
    characterStats[SkillStat::Health] = MaxHealth();
    if (host_) host_->RefreshHealthBar(unitController);
}

}  // namespace Code::Data::GameplayData
