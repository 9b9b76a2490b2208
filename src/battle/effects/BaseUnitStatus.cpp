/*
 * Holds what the concrete statuses share: the references handed over on entry, the tick length, a
 * countdown that ends the status, and the lending and return of effects that follow the unit. A
 * status reports its end through Done, which passes it to the callback stored by OnEnter. Unit,
 * effect and service lookups may come up empty, and the helpers then return an empty or default
 * result.
 */
#include "src/battle/effects/BaseUnitStatus.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

void BaseUnitStatus::OnEnter(const StatusData& data) {
    Unit = data.UnitController;
    allyStatsState = data.attackerStatsState;
    onStatusDone = data.OnStatusDone;
}

// The done callback from OnEnter stays in force; the one in the new data is not taken.
void BaseUnitStatus::Refresh(const StatusData& data) {
    Unit = data.UnitController;
    allyStatsState = data.attackerStatsState;
}

float BaseUnitStatus::TickRate() {
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    IBattleServices* services = host ? host->Services() : nullptr;
    return services ? services->TickRate() : IBattleServices::kDefaultTickRate;
}

void BaseUnitStatus::Done() {
    // Whoever ticks or completes the status holds it, so it outlives the callback's removal.
    if (onStatusDone) onStatusDone(Unit, *this);
}

// With 0.01 s left, a frame of 0.016 s ends the status. The duration then stays at or below zero,
// so another call would end it again: a status must not be ticked after it has finished.
void BaseUnitStatus::CountDownToEnd(float& duration, void (*announceEnd)(const StatusData::UnitRef& unit)) {
    duration -= engine::FrameTime::DeltaTime();
    if (duration > 0.f) return;
    // Copied first, so the announcement and the modifier's removal concern the same unit whatever
    // the callback does to this status.
    const StatusData::UnitRef unit = Unit;
    Done();
    announceEnd(unit);
    // Looked up only now, because the callbacks above may have removed the unit.
    if (Code::Gameplay::Units::UnitController* held = unit.Get())
        if (held->statsState) held->statsState->RemoveMovementModifier(EnemyStatus());
}

Code::Gameplay::Units::UnitVisualController* BaseUnitStatus::Visuals() const {
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    return unit ? unit->UnitVisualController.Get() : nullptr;
}

engine::Ref<VFXObject> BaseUnitStatus::ShowFollowingEffect(Code::Data::GameplayData::VFXType type,
                                                           engine::Vector3 offset, float lifetime, float size) const {
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    if (!unit || !VFXSystem::Instance) return {};
    engine::Transform& follow = unit->DamageableTransform();
    VFXObject* effect =
        VFXSystem::Instance->SpawnVFX(type, VFXPlacement::At(follow.GetPosition() + offset)
                                                .Lifetime(lifetime)
                                                .UnitSize(size == 0.f ? 1.f : size)
                                                .Following(engine::Ref<engine::Transform>(&follow)));
    if (!effect) return {};
    // Marks the effect as held by this status; ReturnEffect checks that mark before giving it
    // back.
    effect->Keep();
    return engine::Ref<VFXObject>(effect);
}

void BaseUnitStatus::ReturnEffect(engine::Ref<VFXObject>& effect) {
    VFXObject* kept = effect.Get();
    // Clearing the caller's reference makes a second call harmless.
    effect.Reset();
    // An effect that is no longer kept went back with its battle and may serve someone else.
    if (kept && kept->IsKept()) kept->ReturnToPool();
}

}  // namespace Code::Systems
