/*
 * Holds a unit still with an animator lock and a zero movement multiplier while a countdown runs.
 * The two are undone in different places: the base's countdown lifts the multiplier, and OnExit
 * removes the lock and gives the effect back.
 */
#include "src/battle/effects/FreezeStatus.h"

#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::VFXType;

float FreezeStatus::LengthOf(const StatusData& data) {
    // The status value counts ticks, not seconds: with a tick length of 0.5 s, a value of 3 gives
    // 1.5 s, and zero or less gives the default four ticks, 2 s.
    return TickRate() * (data.statusValue > 0.f ? data.statusValue : kDefaultTicks);
}

void FreezeStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    if (auto* visuals = Visuals()) visuals->AddAnimatorLock(StatusType::Freeze);
    duration = LengthOf(data);
    // Filed under the status type, by which the countdown later removes it.
    if (auto* unit = Unit.Get())
        if (unit->statsState) unit->statsState->ApplyMovementModifier(StatusType::Freeze, 0.f);
    ShowFreezeEffect();
}

void FreezeStatus::ShowFreezeEffect() {
    MainGameplaySystem::PlaySound(SoundClipType::Freeze);
    auto* unit = Unit.Get();
    if (!unit) return;
    // The effect's lifetime is taken from duration, so callers must set that first.
    freezeVfxObject = ShowFollowingEffect(VFXType::Freeze,
                                          engine::Vector3(0.f, unit->enemyStatusEffectYOffsetForFreeze, 0.f),
                                          duration * 0.5f, unit->enemySizeForFreeze);
}

void FreezeStatus::OnUpdateBehaviour() {
    CountDownToEnd(duration, [](const StatusData::UnitRef& unit) { BattleBus::Raise(Code::Events::OnFreezeDone(unit)); });
}

void FreezeStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    duration = LengthOf(data);
    // Given back before the reference is overwritten, or the old effect would stay kept with
    // nobody to return it. Lock and multiplier still stand from OnEnter.
    ReturnEffect(freezeVfxObject);
    ShowFreezeEffect();
}

void FreezeStatus::OnExit() {
    if (auto* visuals = Visuals()) visuals->RemoveAnimatorLock(StatusType::Freeze);
    ReturnEffect(freezeVfxObject);
}

}  // namespace Code::Systems
