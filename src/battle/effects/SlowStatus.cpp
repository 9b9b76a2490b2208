/*
 * Applies a movement multiplier and an animation factor, both keyed by StatusType::Slow, and
 * counts a duration down until the status ends. The key lets OnExit remove just this status's
 * animation factor.
 */
#include "src/battle/effects/SlowStatus.h"

#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::VFXType;

void SlowStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    duration = TickRate() * kTicks;
    if (auto* unit = Unit.Get())
        if (unit->statsState) unit->statsState->ApplyMovementModifier(StatusType::Slow, kMovementMultiplier);
    if (auto* visuals = Visuals()) visuals->SetAnimationSpeedFactor(StatusType::Slow, kAnimationFactor);
    slowVfxObject = ShowFollowingEffect(VFXType::Slow, engine::Vector3(0.f, 1.f, 0.f), duration, 0.f);
}

void SlowStatus::OnUpdateBehaviour() {
    // A slow's end announces nothing.
    CountDownToEnd(duration, [](const StatusData::UnitRef&) {});
}

// Only the time is set again; the multiplier and the factor are still in place from OnEnter. With
// a tick rate of 0.5 the duration goes back to 2, however much was left.
void SlowStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    duration = TickRate() * kTicks;
}

void SlowStatus::OnExit() {
    if (auto* visuals = Visuals()) visuals->RemoveAnimationSpeedFactor(StatusType::Slow);
    ReturnEffect(slowVfxObject);
}

}  // namespace Code::Systems
