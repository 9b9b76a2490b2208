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
    UnitAttackData = data.UnitAttack ? data.UnitAttack : std::make_shared<Units::UnitAttackData>(unit_, 0.f);
}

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
    return engine::Vector2::Distance(from.XY(), to.XY()) - targetSize;
}

bool BaseUnitState::UnitDead() const { return !statsState || statsState->IsDied(); }

void BaseUnitState::ReportAttackDone() {
    if (OnAttackStateDone) OnAttackStateDone(UnitAttackData);
}

}  // namespace Code::Gameplay::Units
