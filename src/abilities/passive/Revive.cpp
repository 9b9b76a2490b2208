/*
 * Asks the battle host to bring units back once the attack animation reaches its follow-up step.
 * HasUnitsToRevive() guards both the cast and that step.
 */
#include "src/abilities/passive/Revive.h"

#include <algorithm>

#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"

namespace Code::Gameplay::Units::PassiveAbilities {

Revive::Revive(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> reviverUnit,
               int baseReviveCount, float baseRemainingHpPercentage, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(reviverUnit), cooldown, firstCooldown),
      baseReviveCount(baseReviveCount),
      baseRemainingHpPercentage(baseRemainingHpPercentage) {}

// Despite its name the base value is read as a fraction: 0.3 stays 0.3, while 30 is cut to 1, full
// health.
float Revive::RemainingHpFraction() const { return std::clamp(baseRemainingHpPercentage, 0.f, 1.f); }

bool Revive::HasUnitsToRevive() const {
    Code::Systems::MainGameplaySystem* host = Host();
    return host && !OwnerIsEnemy() && host->HasUnitsToRevive();
}

void Revive::ExecuteAbility() {
    UnitController* owner = Owner();
    // Nobody missing: it stays ready and tries again next frame.
    if (!owner || !HasUnitsToRevive()) return;
    IsExecuted = true;
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { OnRevive(); }));
}

void Revive::OnRevive() {
    const uint32_t run = Run();
    // Asked again because things may have changed during the animation. A true answer also proves
    // that Host() is not null.
    if (HasUnitsToRevive()) Host()->ReviveUnit(baseReviveCount, RemainingHpFraction());
    // Reviving may already have ended this run, so the reset is made only if it still goes on.
    if (StillRuns(run)) Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
