#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Data::GameplayData {
class UnitInstance;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// Looses a volley that rains on every opponent ahead of the owner for a number of ticks, a
// second after the cast, while a rain effect covers the ground along the screen's edge. It is
// ready from the owner's spawn on. A rain outlives its owner and lands all its ticks; an
// interruption stops a running rain, but one still to start comes down in full.
class ArrowRain : public ScheduledPassiveAbility {
public:
    ArrowRain(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
              float damageMultiplier, int tickCount, float firstCooldown);

    void ExecuteAbility() override;
    void SetTarget(const DamageableRef& target) override { targetUnit = target; }
    // Stops a running rain; the ground effect fades out and goes back half a second later.
    void Reset() override;
    void OnAttackAnimDone();
    void StartArrowRainEffect();
    void CreateOrUpdateLandingVfx();
    void ScheduleNextDamageTick();
    void ApplyArrowRainDamage();
    // The ground point at the edge of the screen behind the owner.
    engine::Vector3 GetLeftScreenGroundPosition() const;
    void UpdateLandingVfxPosition();

    float baseDamageMultiplier = 0.f;
    DamageableRef targetUnit;
    EffectRef landingVfxObject;
    engine::Tween arrowRainTickTween;
    float attackerPositionX = 0.f;
    bool isArrowRainActive = false;
    int totalDamageTickCount = 0;
    int remainingDamageTickCount = 0;

protected:
    void ForgetEffects(Lasting upTo) override {
        if (upTo < Lasting::Battle) return;
        landingVfxObject = {};
        arrowRainTickTween = {};
        isArrowRainActive = false;
    }

private:
    void Tick();
    float attackerDepth_ = 0.f;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> ownerRow_;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
