#pragma once

#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Slows a unit for four ticks: it walks and animates at half speed, with a slow effect that
// follows it; a refresh restarts the time.
class SlowStatus : public BaseUnitStatus {
public:
    static constexpr float kTicks = 4.f;
    static constexpr float kMovementMultiplier = 0.5f;
    static constexpr float kAnimationFactor = 0.5f;

    SlowStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Slow) {}

    float duration = 0.f;
    engine::Ref<VFXObject> slowVfxObject;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    // Lifts the animation factor and gives the effect back; the count-down lifts the movement
    // multiplier after it.
    void OnExit() override;
    // The unit has died or its wave is lost: the look goes; the movement multiplier is the
    // status system's to lift for a unit that lives on.
    void OnDestroy() override { OnExit(); }
};

}  // namespace Code::Systems
