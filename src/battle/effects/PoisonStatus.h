#pragma once

#include <cstdint>

#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Poisons a unit: a share of the attacker's attack (fixed when entered or refreshed) each tick
// for the given length (four ticks by default), with an effect that follows the unit.
class PoisonStatus : public BaseUnitStatus {
public:
    static constexpr float kDefaultTicks = 4.f;
    static constexpr float kDefaultAttackShare = 0.1f;

    PoisonStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Poison) {}

    float poisonTickCooldownTimer = 0.f;
    int32_t appliedPoisonTickCount = 0;
    int32_t maxPoisonTickCount = 1;
    float poisonDamagePerTick = 0.f;
    engine::Ref<VFXObject> poisonVfxObject;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    void OnExit() override { ReturnEffect(poisonVfxObject); }
    void OnDestroy() override { ReturnEffect(poisonVfxObject); }

private:
    // Sets the timer, the tick count and the damage from the record; returns the length.
    float Start(const StatusData& data);
    void ShowPoisonEffect(float length);
};

}  // namespace Code::Systems
