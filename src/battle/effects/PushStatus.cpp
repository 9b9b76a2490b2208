/*
 * Moves a unit by a tween and ends the status when that tween completes. Entering and refreshing
 * both go through StartPush, which works out time and speed and starts the move. OnStep watches
 * each update of that first move and may swap it once for a purely horizontal one. Either move
 * ends in Finish, which closes the status and then reports it. The object must be owned by a
 * shared_ptr, because the callbacks take shared_from_this.
 */
#include "src/battle/effects/PushStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/StatusEvents.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;

// A direction shorter than about 0.00001 is replaced by straight up, so StartPush has a length it
// can divide by.
PushStatus::PushStatus(engine::Vector3 direction, float power)
    : BaseUnitStatus(StatusType::Push),
      pushDirection(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z < 1e-10f ? engine::Vector3(0.f, 1.f, 0.f) : direction),
      pushPower(power) {}

void PushStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    StartPush();
}

void PushStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    StartPush();
}

void PushStatus::StartPush() {
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    if (!unit) return;
    engine::Transform& t = unit->UnitTransform();
    const engine::Vector3 start = t.GetLocalPosition();
    switchedToHorizontal = false;
    // Time grows with power between 0.1 and 1 second: power 5 gives 0.5 s and a speed of 10, power
    // 20 gives 1 s and a speed of 20. The lower bound also keeps the division below from being by
    // zero when the power is 0.
    totalDuration = std::clamp(std::fabs(pushPower) * 0.1f, 0.1f, 1.f);
    speedPerSecond = pushPower / totalDuration;
    const float length = pushDirection.Magnitude();
    const engine::Vector3 direction = length > 1e-5f ? pushDirection / length : engine::Vector3::Zero();
    engine::TweenManager::Main().Kill(t);
    // The movement keeps the push alive to its end, also past its unit's death; it dies when
    // the unit goes back to its pool.
    std::shared_ptr<PushStatus> self = shared_from_this();
    activeTween = engine::Tweens::LocalMove(t, start + direction * pushPower, totalDuration)
                      .SetEase(engine::Ease::OutCubic)
                      .SetIgnoreTimeScale()
                      .OnUpdate([self] {
                          self->OnStep();
                      })
                      .OnComplete([self] {
                          self->Finish();
                      });
}

void PushStatus::OnStep() {
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    if (switchedToHorizontal || !unit) return;
    engine::Transform& t = unit->UnitTransform();
    const engine::Vector3 at = t.GetLocalPosition();
    if (at.y >= MinY && at.y <= MaxY) return;
    const float elapsed = activeTween.Elapsed();
    switchedToHorizontal = true;
    activeTween.Kill(false);
    // With power 5 and 0.2 s elapsed, 0.3 s remain and the unit is sent 10 * 0.3 = 3 units along
    // x. A push with no leftward part, even straight up, goes towards positive x.
    const float remaining = std::max(totalDuration - elapsed, 0.01f);
    const float sign = pushDirection.x < -0.001f ? -1.f : 1.f;
    std::shared_ptr<PushStatus> self = shared_from_this();
    activeTween = engine::Tweens::LocalMove(t, engine::Vector3(at.x + std::fabs(speedPerSecond) * remaining * sign, at.y, at.z),
                                            remaining)
                      .SetEase(engine::Ease::OutCubic)
                      .SetIgnoreTimeScale()
                      .OnComplete([self] {
                          self->Finish();
                      });
}

void PushStatus::Finish() {
    // Copied before Done, so the event below does not depend on what Done leaves in Unit.
    const StatusData::UnitRef unit = Unit;
    Done();
    // A unit that died under the push keeps the state its death gave it.
    const Code::Gameplay::Units::UnitController* pushed = unit.Get();
    if (pushed && !pushed->IsDead()) BattleBus::Raise(Code::Events::OnPushDone(unit));
}

void PushStatus::StopMotion() { activeTween.Kill(false); }

}  // namespace Code::Systems
