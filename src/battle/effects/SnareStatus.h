#pragma once

#include "src/battle/effects/BaseUnitStatus.h"

namespace Code::Systems {

// Snares a unit in ivy for four ticks: its animation stops while its movement multiplier stays
// 1; an ivy effect shows when it starts and another when it ends. A refresh restarts the time.
class SnareStatus : public BaseUnitStatus {
public:
    static constexpr float kTicks = 4.f;
    static constexpr float kMovementMultiplier = 1.f;

    SnareStatus() : BaseUnitStatus(Code::Data::GameplayData::StatusType::Snare) {}

    float duration = 0.f;

    void OnEnter(const StatusData& data) override;
    void OnUpdateBehaviour() override;
    void Refresh(const StatusData& data) override;
    // Lifts the lock and shows the ivy's end.
    void OnExit() override;
    // The unit has died or its wave is lost: the lock goes without the ivy's end.
    void OnDestroy() override;

private:
    void ShowIvy(Code::Data::GameplayData::VFXType type) const;
};

}  // namespace Code::Systems
