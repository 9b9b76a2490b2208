/*
 * Counts a cooldown down by frame time, flags the ability as ready at zero, and on Reset reports
 * the finished run on the battle bus and starts the count again. The count stands still while
 * IsExecuted is set, so a run that never reaches Reset never becomes ready again. Tweens handed to
 * Own are killed with the ability.
 */
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"

#include <algorithm>
#include <memory>

#include "engine/core/FrameTime.h"
#include "src/battle/BattleBus.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

TimeBasedPassiveAbilities::TimeBasedPassiveAbilities(Code::Data::GameplayData::PassiveAbility ability,
                                                     engine::Ref<UnitController> owner, float cooldown, int,
                                                     float firstCooldown)
    : BasePassiveAbility(ability), cooldown(cooldown), cooldownTimer(cooldown), unitController(std::move(owner)) {
    const UnitController* unit = unitController.Get();
    clearCooldown = unit && unit->UnitData && unit->UnitData->clearCooldown;
    // Affects the first wait only: with a cooldown of 8 and a firstCooldown of 2, the first run is
    // ready after 2 seconds and later ones 8 seconds after Reset.
    if (clearCooldown) cooldownTimer = firstCooldown;
}

TimeBasedPassiveAbilities::~TimeBasedPassiveAbilities() { StopOwnedWork(); }

void TimeBasedPassiveAbilities::OnUpdate() {
    if (IsExecuted) return;
    cooldownTimer -= engine::FrameTime::DeltaTime();
    // The overshoot is not carried over: 0.010 left and a frame of 0.016 give -0.006, and Reset
    // starts from the full cooldown.
    if (cooldownTimer <= 0.f && !isLimitReached) IsReadyToExecuted = true;
}

void TimeBasedPassiveAbilities::Reset() {
    // A strike that lands after its owner's life ended hands back nobody: the body may be in its
    // pool, or out again as another unit.
    if (!retired && unitController.Get()) {
        auto attackData = std::make_shared<UnitAttackData>(
            unitController, static_cast<float>(engine::FrameTime::SinceStart()));
        Code::Systems::BattleBus::Raise(Code::Events::OnPassiveAbilityDone(std::move(attackData), unitController));
    }
    IsReadyToExecuted = false;
    IsExecuted = false;
    cooldownTimer = cooldown;
}

bool TimeBasedPassiveAbilities::OwnerAlive() const {
    const UnitController* unit = unitController.Get();
    return unit && !unit->IsDead();
}

void TimeBasedPassiveAbilities::Own(const engine::Tween& tween) {
    // Finished tweens are dropped at each addition, so the list does not grow with every run.
    std::erase_if(owned_, [](const engine::Tween& t) { return !t.IsActive(); });
    owned_.push_back(tween);
}

bool TimeBasedPassiveAbilities::HasScheduledWork() const {
    return std::any_of(owned_.begin(), owned_.end(), [](const engine::Tween& t) { return t.IsActive(); });
}

void TimeBasedPassiveAbilities::StopOwnedWork() {
    std::vector<engine::Tween> owned;
    // The list is emptied before the first Kill, so a callback that reaches Own or StopOwnedWork
    // cannot change the vector being walked.
    owned.swap(owned_);
    for (const engine::Tween& tween : owned) tween.Kill();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
