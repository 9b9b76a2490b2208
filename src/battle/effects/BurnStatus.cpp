/*
 * Deals damage on a timer and switches the burn value on the unit's sprites, on at entry and off
 * at exit or destruction. The attacker's attack is read at each tick, so changes to it count from
 * the next tick on.
 */
#include "src/battle/effects/BurnStatus.h"

#include "engine/core/FrameTime.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;

void BurnStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    SetBurnLook(1.f);
    burnCooldown = 0.f;
    burnTimes = 0.f;
}

void BurnStatus::OnUpdateBehaviour() {
    // The timer is checked before the frame's time is added: with a tick length of 1 s and frames
    // of 0.25 s, the fifth call deals the first tick.
    if (burnCooldown >= TickRate()) {
        const float damage = allyStatsState ? allyStatsState->Attack() * kAttackShare : 0.f;
        burnCooldown = 0.f;
        burnTimes += 1.f;
        // The tick may kill the unit, whose death destroys this status at once.
        if (Code::Gameplay::Units::UnitController* unit = Unit.Get())
            unit->TakeDamage(damage, false, false, engine::Vector2::Zero(), StatusType::Burn);
        if (burnTimes >= kTicks && IsListed()) Done();
    }
    burnCooldown += engine::FrameTime::DeltaTime();
}

void BurnStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    // The running cooldown is kept; a unit refreshed after three ticks takes seven in all.
    burnTimes = 0.f;
}

void BurnStatus::SetBurnLook(float value) {
    if (Code::Gameplay::Units::UnitVisualController* visuals = Visuals())
        for (const auto& ref : visuals->GetSpriteComponents())
            if (engine::SpriteRenderer* sprite = ref.Get()) sprite->SetFloat(engine::SpriteRenderer::kBurn, value);
}

}  // namespace Code::Systems
