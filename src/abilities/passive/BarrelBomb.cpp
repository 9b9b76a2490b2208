/*
 * Picks the farthest opponent at the cast, plays the throw animation and launches the barrel from
 * its callback. The target's position is taken along from the start, because the target may die
 * while the animation plays.
 */
#include "src/abilities/passive/BarrelBomb.h"

#include "engine/core/Transform.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

BarrelBomb::BarrelBomb(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit,
                       float cooldown, float baseDamageMultiplier, float, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(baseDamageMultiplier) {
    if (statsState) statsState->SetAoeMultiplier(1.f);
}

void BarrelBomb::ExecuteAbility() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    DamageableRef target = owner && host ? host->GetFurthestTarget(*owner) : DamageableRef();
    // Also covers a missing owner or host. The run is ended at once, as no callback will come to
    // do it.
    if (!Exists(target)) {
        Reset();
        return;
    }
    const engine::Vector3 seen = target->DamageableTransform().GetPosition();
    owner->SetAnimation(UnitAnimationType::Special, Guard([this, target, seen] { OnBarrelThrown(target, seen); }));
    IsExecuted = true;
}

void BarrelBomb::OnBarrelThrown(const DamageableRef& target, engine::Vector3 lastSeen) {
    // A living target is aimed at where it stands now, not where it stood at the cast.
    const engine::Vector3 at = Exists(target) ? target->DamageableTransform().GetPosition() : lastSeen;
    // Attack is read at the throw: 40 attack with a multiplier of 2.5 gives 100 damage.
    auto data = ProjectileRecord(OwnerAttack() * baseDamageMultiplier);
    data->areaOfEffect = explosionRadius;
    data->peircingCount = 0;
    Launch(Code::Data::GameplayData::UnitProjectileType::PirateBarrel, target, SpawnPoint(), at, std::move(data));
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
