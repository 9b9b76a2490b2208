#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Stuns a unit for four ticks: its animation and movement stop and a stun look on its sprites
// fades out over the stun; a refresh restarts the time and the fade.
class StunStatus : public BaseUnitStatus, public std::enable_shared_from_this<StunStatus> {
public:
    static constexpr float kTicks = 4.f;

    StunStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Stun) {}

    std::vector<engine::Tween> stunTweens;
    float duration = 0.f;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    void StopMotion() override;
    // The fade is left to run out; it dies with the unit's return to its pool.
    void OnExit() override;
    void OnDestroy() override { OnExit(); }

private:
    void StunUnit();
};

}  // namespace Code::Systems
