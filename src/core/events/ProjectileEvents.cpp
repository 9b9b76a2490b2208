/*
 * Builds the projectile launch request, lifting its aim point by an offset taken from one rule
 * shared by all requests.
 */
#include "src/core/events/ProjectileEvents.h"

namespace Code::Events {

namespace {
OnSpawnProjectile::AimOffsetRule g_aimOffsetRule = nullptr;
}

OnSpawnProjectile::OnSpawnProjectile(
    UnitProjectileType projectileType, DamageableRef target, UnitControllerRef thrower,
    engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
    std::shared_ptr<Gameplay::Units::UnitProjectileData> unitProjectileData)
    : projectileType(projectileType),
      target(std::move(target)),
      thrower(std::move(thrower)),
      spawnPosition(spawnPosition),
      targetPosition(targetPosition),
      unitProjectileData(std::move(unitProjectileData)) {
    // Must read the member, as the parameter of the same name has already been moved from; with a
    // rule returning 2, a given y of 1 is stored as 3.
    this->targetPosition.y += AimOffset(this->target);
}

void OnSpawnProjectile::SetAimOffsetRule(AimOffsetRule rule) { g_aimOffsetRule = rule; }

float OnSpawnProjectile::AimOffset(const DamageableRef& target) {
    return g_aimOffsetRule ? g_aimOffsetRule(target) : 0.f;
}

}  // namespace Code::Events
