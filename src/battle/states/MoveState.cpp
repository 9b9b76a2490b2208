/*
 * Walks a unit in fixed-time steps, either towards a target until it is within range or to a fixed
 * point. Both states move through StepTowards and stop stepping once IsStateValid turns false.
 * MoveState takes the target's position on entry and refresh, not while stepping, so following a
 * moving target depends on RefreshState. IdleMoveState works out its speed once, on entry.
 */
#include "src/battle/states/MoveState.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "src/battle/states/StateServices.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::UnitType;

namespace {

// One fixed step's walk of `unit` towards `target` at `speed`, facing the way it goes.
void StepTowards(UnitController& unit, engine::Vector2 target, float speed, float minY, float maxY) {
    engine::Transform& t = unit.UnitTransform();
    const engine::Vector3 p = t.GetLocalPosition();
    const engine::Vector2 delta = target - p.XY();
    const float length = delta.Magnitude();
    // At almost no distance the direction becomes zero, which avoids dividing by a length near 0.
    const engine::Vector2 direction = length > 0.00001f ? delta / length : engine::Vector2::Zero();
    // The fixed step already carries the game speed.
    const float step = speed * engine::FrameTime::FixedDeltaTime();
    const float y = engine::Mathf::Clamp(p.y + direction.y * step, minY, maxY);
    unit.DirectUnit(direction.x > 0.f);
    // z takes the clamped y, the same rule as ClampDepth, so walking states need no separate
    // clamp. x has no limit.
    t.SetLocalPosition({p.x + direction.x * step, y, y});
}

}  // namespace

void MoveState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    TakeTarget(data);
    baseSpeed = static_cast<float>(StateServices::BaseUnitSpeed());
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Walk);
}

void MoveState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(data);
}

void MoveState::TakeTarget(const UnitStateData& data) {
    targetEnemy = data.targetEnemy;
    // Without a target the old position stays, but IsStateValid is then false and no step uses it.
    if (IDamageable* target = targetEnemy.Get()) targetPosition = target->DamageableTransform().GetLocalPosition();
}

void MoveState::OnUpdateBehaviour(const AttackUpdateData& data) {
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    // The bonus is a fraction on top of 1: 0.25 gives 1.25 times the speed. Zero or a negative
    // bonus leaves the speed as it is.
    const float haste = data.walkingSpeedBonus > 0.f ? 1.f + data.walkingSpeedBonus : 1.f;
    StepTowards(*unit, targetPosition.XY(), statsState->MoveSpeed() * baseSpeed * haste, kMinY, kMaxY);
}

bool MoveState::IsStateValid() {
    IDamageable* target = targetEnemy.Get();
    UnitController* unit = Unit().Get();
    if (!target || !unit || UnitDead()) return false;
    // The comparison is strict, so walking ends when the distance equals the range: a target 6
    // away with size 1 leaves 5, and a range of 5 stops the unit.
    return EdgeDistance(unit->UnitTransform().GetLocalPosition(), targetPosition, target->DamageableSize()) >
           statsState->Range();
}

void MoveState::OnExit() {
    UnitController* unit = Unit().Get();
    if (!unit || !unit->UnitData) return;
    if (unit->UnitData->type == UnitType::Horseman || unit->UnitData->type == UnitType::Lancer)
        if (auto* visual = unit->UnitVisualController.Get()) visual->ChargeDisabled();
}

void IdleMoveState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    targetPosition = data.movePosition;
    UnitController* unit = Unit().Get();
    if (!unit) return;
    unit->SetAnimation(UnitAnimationType::Walk);
    const float distance = engine::Vector2::Distance(unit->UnitTransform().GetLocalPosition().XY(), targetPosition);
    const int32_t duration = StateServices::BattleTransitionDuration();
    // Covers the distance in the transition time: 12 units over a duration of 4 give a speed of 3.
    // A duration of 0 gives speed 0 instead of a division by zero.
    speed = duration != 0 ? distance / static_cast<float>(duration) : 0.f;
    // Ranged units walk slower and so arrive later than the duration: a speed of 3 becomes 2.55.
    if (unit->IsRanged()) speed *= 0.85f;
}

void IdleMoveState::OnUpdateBehaviour(const AttackUpdateData&) {
    if (!IsStateValid()) return;
    StepTowards(*Unit().Get(), targetPosition, speed, kMinY, kMaxY);
}

bool IdleMoveState::IsStateValid() {
    UnitController* unit = Unit().Get();
    if (!unit) return false;
    // Anywhere within 1 unit counts as arrived. Steps are not shortened near the point, so waiting
    // for an exact match could leave the unit stepping back and forth across it.
    return engine::Vector2::Distance(unit->UnitTransform().GetLocalPosition().XY(), targetPosition) > 1.0f;
}

}  // namespace Code::Gameplay::Units
