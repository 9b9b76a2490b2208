#pragma once

#include <memory>

#include "engine/motion/Tween.h"
#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Knocks a unit back along a direction by a power, easing out on unscaled time; when the unit
// leaves the walkable band on the way, the rest of the push goes along x. The push ends with
// its movement, and a refresh starts it again from where the unit stands.
class PushStatus : public BaseUnitStatus, public std::enable_shared_from_this<PushStatus> {
public:
    static constexpr float MinY = -6.f;
    static constexpr float MaxY = 12.f;

    PushStatus(engine::Vector3 direction, float power);

    engine::Vector3 pushDirection;
    float pushPower = 0.f;
    engine::Tween activeTween;
    bool switchedToHorizontal = false;
    float totalDuration = 0.f;
    float speedPerSecond = 0.f;

    void OnEnter(const StatusData& data) override;
    void Refresh(const StatusData& data) override;
    void StopMotion() override;

private:
    void StartPush();
    void OnStep();
    void Finish();
};

}  // namespace Code::Systems
