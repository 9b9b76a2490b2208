/*
 * Locks the unit's animator under StatusType::Snare for a counted duration and shows ivy at both
 * ends. OnEnter takes the lock, and both OnExit and OnDestroy release it, so each way out must
 * keep that call or the unit would stay frozen.
 */
#include "src/battle/effects/SnareStatus.h"

#include <any>

#include "engine/core/Transform.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::VFXType;

void SnareStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    duration = TickRate() * kTicks;
    if (auto* unit = Unit.Get())
        if (unit->statsState) unit->statsState->ApplyMovementModifier(StatusType::Snare, kMovementMultiplier);
    if (auto* visuals = Visuals()) visuals->AddAnimatorLock(StatusType::Snare);
    ShowIvy(VFXType::IvySnare);
}

void SnareStatus::OnUpdateBehaviour() {
    // A snare's end announces nothing.
    CountDownToEnd(duration, [](const StatusData::UnitRef&) {});
}

// Sets the time back to full without taking a second lock or showing the ivy again.
void SnareStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    duration = TickRate() * kTicks;
}

void SnareStatus::OnExit() {
    if (auto* visuals = Visuals()) visuals->RemoveAnimatorLock(StatusType::Snare);
    ShowIvy(VFXType::IvySnareEnd);
}

void SnareStatus::OnDestroy() {
    if (auto* visuals = Visuals()) visuals->RemoveAnimatorLock(StatusType::Snare);
}

// Reads the position once, at the moment of the call, and passes it by value in the setup data.
// Without a unit or an effect system it shows nothing, and the status itself carries on.
void SnareStatus::ShowIvy(VFXType type) const {
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    if (!unit || !VFXSystem::Instance) return;
    // Left to the effect system to take back when its time is up.
    VFXSystem::Instance->SpawnVFX(type, VFXSetupData{{"UnitPosition", std::any(unit->DamageableTransform().GetPosition())}});
}

}  // namespace Code::Systems
