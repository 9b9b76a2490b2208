/*
 * Plays the owner's attack animation and launches a Hurricane projectile from the callback handed
 * to it, so target and damage are worked out at the throw and not when the ability starts. Reset
 * then ends the run.
 */
#include "src/abilities/passive/SwordWave.h"

#include "engine/core/Transform.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

SwordWave::SwordWave(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier,
                     engine::Ref<UnitController> unit, float cooldown, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown), baseDamageMultiplier(damageMultiplier) {}

void SwordWave::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { OnSwordWaveThrown(); }));
    IsExecuted = true;
}

void SwordWave::OnSwordWaveThrown() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    // With the owner or the host gone the target is an empty reference, yet the throw call and
    // Reset still follow. An attack of 40 with a multiplier of 1.5 throws for 60.
    DamageableRef target = owner && host ? host->GetSingleTarget(*owner, -1.f) : DamageableRef();
    ThrowWave(Code::Data::GameplayData::UnitProjectileType::Hurricane, target, OwnerAttack() * baseDamageMultiplier);
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
