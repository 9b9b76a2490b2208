#pragma once

#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Sets a unit burning: four ticks of a tenth of the attacker's current attack, one a tick
// length apart, the first a full tick after the start; a refresh grants four more ticks on the
// same schedule.
class BurnStatus : public BaseUnitStatus {
public:
    static constexpr float kTicks = 4.f;
    static constexpr float kAttackShare = 0.1f;

    BurnStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Burn) {}

    float burnCooldown = 0.f;
    float burnTimes = 0.f;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    void OnExit() override { SetBurnLook(0.f); }
    void OnDestroy() override { SetBurnLook(0.f); }

private:
    void SetBurnLook(float value);
};

}  // namespace Code::Systems
