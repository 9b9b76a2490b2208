/*
 * Copies the entry record into the fields that the derived states read and gives them shared
 * targeting, timing and chance rules. The attack timing record comes in with the entry data and
 * goes out again through ReportAttackDone, so a cooldown can outlast a change of state. Overrides
 * of OnEnter and RefreshState call these versions first, because TakeTarget and the timers need
 * the unit and stats set here.
 */
#include "src/battle/states/BaseUnitState.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

void BaseUnitState::OnEnter(const UnitStateData& data) {
    unitStateData = data;
    unit_ = data.UnitController;
    statsState = data.statsState;
    OnAttackStateDone = data.OnAttackStateDone;
    // A state entered without a timing record gets its own, so lastAttackTime can be read and
    // written without a null test.
    UnitAttackData = data.UnitAttack ? data.UnitAttack : std::make_shared<Units::UnitAttackData>(unit_, 0.f);
}

// Leaves the timing record and the done callback as OnEnter set them, so a refresh does not
// disturb a running cooldown.
void BaseUnitState::RefreshState(const UnitStateData& data) {
    unitStateData = data;
    unit_ = data.UnitController;
    statsState = data.statsState;
}

void BaseUnitState::ClampDepth(float minY, float maxY) {
    UnitController* unit = unit_.Get();
    if (!unit) return;
    engine::Transform& t = unit->UnitTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.y = engine::Mathf::Clamp(p.y, minY, maxY);
    p.z = p.y;
    t.SetLocalPosition(p);
}

void BaseUnitState::FaceTowards(float lookX, float ownX) {
    UnitController* unit = unit_.Get();
    if (!unit) return;
    const bool coincide = std::fabs(lookX - ownX) <= 0.00001f;
    unit->DirectUnit(!coincide && lookX > ownX);
}

bool BaseUnitState::Roll(float chance) { return engine::Random::Range(0.f, 100.f) <= chance * 100.f; }

float BaseUnitState::Now() { return static_cast<float>(engine::FrameTime::SinceStart()); }

float BaseUnitState::EdgeDistance(engine::Vector3 from, engine::Vector3 to, float targetSize) {
    // Negative once the unit stands within the target's size: centres 3 apart and a size of 4 give
    // -1, which a range of 0 covers.
    return engine::Vector2::Distance(from.XY(), to.XY()) - targetSize;
}

void BaseUnitState::TakeTarget(HeldTarget& held, const engine::Ref<IDamageable>& target) {
    held.unit = target;
    IDamageable* taken = Reaim(held);
    UnitController* unit = unit_.Get();
    if (taken && unit) FaceTowards(held.position.x, unit->UnitTransform().GetPosition().x);
}

IDamageable* BaseUnitState::Reaim(HeldTarget& held) {
    IDamageable* target = held.unit.Get();
    if (target) held.position = target->DamageableTransform().GetPosition();
    return target;
}

bool BaseUnitState::TargetInReach(const engine::Ref<IDamageable>& target) const {
    IDamageable* other = target.Get();
    UnitController* unit = unit_.Get();
    if (!other || !unit || other->IsDead() || UnitDead()) return false;
    return statsState->Range() >= EdgeDistance(unit->UnitTransform().GetPosition(),
                                               other->DamageableTransform().GetPosition(), other->DamageableSize());
}

float BaseUnitState::Cooldown() const { return 1.f / statsState->AttackSpeed(); }

float BaseUnitState::EntryTimer(float cooldown) const {
    // An attack 0.3 s ago with a 1 s cooldown gives the full 1 s, not the remaining 0.7 s.
    // Otherwise the random delay spreads out the first strikes of units that enter together.
    return Now() - UnitAttackData->lastAttackTime <= cooldown ? cooldown : engine::Random::Range(0.f, 0.1f);
}

// Missing stats count as dead, so a false result also tells callers that statsState can be
// dereferenced.
bool BaseUnitState::UnitDead() const { return !statsState || statsState->IsDied(); }

void BaseUnitState::ReportAttackDone() {
    if (OnAttackStateDone) OnAttackStateDone(UnitAttackData);
}

}  // namespace Code::Gameplay::Units
