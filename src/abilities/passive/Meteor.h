#pragma once

#include <vector>

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Calls meteors down on shuffled opponents, 0.1 s apart: each falls at 45 degrees onto the
// point where its target stood at its launch, its shadow shrinking and darkening beneath it,
// and bursts there, hurting every opponent within 6 and shaking the camera.
class Meteor : public ScheduledPassiveAbility {
public:
    static constexpr float meteorExplosionRadius = 6.f;
    static constexpr float meteorShotDelay = 0.1f;

    Meteor(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier, engine::Ref<UnitController> unit,
           float cooldown, int baseMeteorCount, float firstCooldown);

    void ExecuteAbility() override;
    void OnMeteorCast();
    void LaunchMeteorForTarget(const DamageableRef& target);
    void CastSingleMeteor(engine::Vector3 landing);
    void ApplyDamageAtPosition(engine::Vector2 centre, float damage, const EffectRef& meteor);

    float baseDamageMultiplier = 0.f;
    float meteorSize = 1.5f;
    float meteorApproachDistance = 55.f;
    float meteorMoveDuration = 0.9f;
    float meteorRotateDegrees = 720.f;
    int baseMeteorCount = 0;
    int activeMeteorCount = 0;

private:
    void CountOff();
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
