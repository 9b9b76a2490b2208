/*
 * Throws one wave per cast: the attack animation's follow-up step finds the target, launches the
 * wave and closes the run.
 */
#include "src/abilities/passive/PoisonWave.h"

#include "engine/core/Transform.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitProjectileType;

PoisonWave::PoisonWave(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier,
                       engine::Ref<UnitController> unit, float cooldown, float statusDuration, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(damageMultiplier),
      baseDuration(statusDuration) {}

void PoisonWave::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { OnPoisonWaveThrown(); }));
    IsExecuted = true;
}

void PoisonWave::OnPoisonWaveThrown() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    // Chosen at the throw and not at the cast, so the wave goes for whoever is nearest once the
    // animation gets there.
    DamageableRef target = owner && host ? host->GetSingleTarget(*owner, -1.f) : DamageableRef();
    if (Exists(target)) {
        PlaySound(SoundClipType::PoisonWave);
        // An attack of 20 with a multiplier of 1.5 gives 30 damage. The status pair holds the
        // poison's duration first, then the same multiplier.
        ThrowWave(UnitProjectileType::PoisonWave, target, OwnerAttack() * baseDamageMultiplier,
                  {baseDuration, baseDamageMultiplier});
    }
    // Runs with or without a target. A wave already thrown is not among the work this ability
    // holds, so the reset does not call it back.
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
