#pragma once

#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Freezes a unit: its animation and movement stop and an ice effect follows it for the given
// number of ticks (four by default); a refresh restarts the time and the effect.
class FreezeStatus : public BaseUnitStatus {
public:
    static constexpr float kDefaultTicks = 4.f;

    FreezeStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Freeze) {}

    float duration = 0.f;
    engine::Ref<VFXObject> freezeVfxObject;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    void OnExit() override;
    void OnDestroy() override { OnExit(); }

private:
    static float LengthOf(const StatusData& data);
    void ShowFreezeEffect();
};

}  // namespace Code::Systems
