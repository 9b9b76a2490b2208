/*
 * Stuns a unit for a fixed number of ticks while a stun value on its sprites fades from 1 to 0.
 * Entering and refreshing both go through StunUnit, which zeroes movement, resets the countdown
 * and replaces the running fades. The update then counts the same duration down and raises
 * OnStunDone at its end.
 */
#include "src/battle/effects/StunStatus.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;

void StunStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    // Added on entry only, not on refresh, so the single removal in OnExit matches it.
    if (auto* visuals = Visuals()) visuals->AddAnimatorLock(StatusType::Stun);
    StunUnit();
}

void StunStatus::StunUnit() {
    // Old fades stop first; otherwise two tweens would write the stun value of one sprite.
    for (engine::Tween& tween : stunTweens) tween.Kill(false);
    Code::Gameplay::Units::UnitController* unit = Unit.Get();
    if (unit && unit->statsState) unit->statsState->ApplyMovementModifier(StatusType::Stun, 0.f);
    stunTweens.clear();
    // With a tick of 0.5 seconds this gives 2 seconds, for the countdown and the fades alike.
    duration = TickRate() * kTicks;
    Code::Gameplay::Units::UnitVisualController* visuals = Visuals();
    if (!visuals) return;
    std::weak_ptr<StunStatus> self = weak_from_this();
    for (const engine::Ref<engine::SpriteRenderer>& ref : visuals->GetSpriteComponents()) {
        if (!ref.Get()) continue;
        engine::Ref<engine::SpriteRenderer> sprite = ref;
        // Bound to the visuals, which stop every tween of theirs when the unit goes to its pool.
        stunTweens.push_back(engine::Tweens::Value(1.f, 0.f, duration,
                                                   [sprite](float v) {
                                                       if (auto* s = sprite.Get()) s->SetFloat(engine::SpriteRenderer::kStun, v);
                                                   })
                                 .SetTarget(*visuals)
                                 .OnComplete([self] {
                                     // The weak pointer keeps a fade from prolonging the status's
                                     // life. All fades have one length, so the first to finish
                                     // drops every handle.
                                     if (auto stun = self.lock()) stun->stunTweens.clear();
                                 }));
    }
}

void StunStatus::OnUpdateBehaviour() {
    CountDownToEnd(duration, [](const StatusData::UnitRef& unit) { BattleBus::Raise(Code::Events::OnStunDone(unit)); });
}

void StunStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    StunUnit();
}

void StunStatus::OnExit() {
    if (auto* visuals = Visuals()) visuals->RemoveAnimatorLock(StatusType::Stun);
}

void StunStatus::StopMotion() {
    for (engine::Tween& tween : stunTweens) tween.Kill(false);
    stunTweens.clear();
}

}  // namespace Code::Systems
