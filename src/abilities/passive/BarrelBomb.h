#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Hurls a powder barrel at the farthest opponent; it bursts where it lands, 3.5 around.
class BarrelBomb : public ScheduledPassiveAbility {
public:
    static constexpr float kExplosionRadius = 3.5f;

    BarrelBomb(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
               float baseDamageMultiplier, float explosionRadius, float firstCooldown);

    void ExecuteAbility() override;
    // Thrown at the target's position now, or where it was last seen once it is gone.
    void OnBarrelThrown(const DamageableRef& target, engine::Vector3 lastSeen);

    float explosionRadius = kExplosionRadius;
    float baseDamageMultiplier = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
