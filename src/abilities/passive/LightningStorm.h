#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Raises a storm cloud over the opposing army and strikes the nearest opponent, then a random
// opponent within 30 every 0.2 to 0.3 s, as many times as its strike count. An interrupted run's
// storm goes on to its end; the owner's death ends it and takes the cloud away at once.
class LightningStorm : public ScheduledPassiveAbility {
public:
    static constexpr float kNextTargetRange = 30.f;

    LightningStorm(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
                   float baseDamageMultiplier, float baseDuration, float firstCooldown);

    void ExecuteAbility() override;
    void StartLightningStorm();
    void TryStartFirstStrike();
    void PerformLightningStrike(const DamageableRef& target, engine::Vector3 point);
    void MoveCloudToNextTarget();
    void CompleteLightningStorm();
    int StrikeCount() const;

    float baseDamageMultiplier = 0.f;
    float baseDuration = 0.f;
    EffectRef cloudVfxObject;
    engine::Tween lightningSequence;
    int remainingStrikeCount = 0;

protected:
    void ForgetEffects(Lasting upTo) override {
        if (upTo >= Lasting::Strike) cloudVfxObject = {};
    }

private:
    void Next();
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
