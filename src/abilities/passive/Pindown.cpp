/*
 * Works as a small state machine driven by OnUpdate(). ExecuteAbility() only picks a target and
 * sets isPreparingToAttack; OnUpdate() walks until the target is in range and then calls
 * StartPindown(), which swaps that flag for IsExecuted. The damage falls in OnAttackAnimDone(),
 * and Reset() clears both the target and the preparing flag.
 */
#include "src/abilities/passive/Pindown.h"

#include <any>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"

namespace Code::Gameplay::Units::PassiveAbilities {

Pindown::Pindown(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
                 float damageMultiplier, int piercingCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      basePiercingCount(piercingCount),
      baseDamageMultiplier(damageMultiplier) {}

void Pindown::ExecuteAbility() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    currentTarget = owner && host ? host->GetSingleTarget(*owner, -1.f) : DamageableRef();
    if (!Alive(currentTarget)) {
        Reset();
        return;
    }
    // Not yet running: it stays ready, so the nearest opponent is chosen again next frame.
    isPreparingToAttack = true;
}

void Pindown::OnUpdate() {
    // The base goes first, so a target chosen during its update is acted on in this same frame.
    TimeBasedPassiveAbilities::OnUpdate();
    if (!isPreparingToAttack && !IsExecuted) return;
    // Also checked after the animation has started: if the chosen target dies before the blow, the
    // whole strike is dropped.
    if (!Alive(currentTarget) || !OwnerAlive()) {
        Reset();
        return;
    }
    if (!IsInRange(currentTarget)) MoveTowardsTarget(currentTarget);
    else if (!IsExecuted) StartPindown();
}

void Pindown::StartPindown() {
    IsExecuted = true;
    isPreparingToAttack = false;
    // Owner() is used untested here, so a caller has to make sure of the owner first, as
    // OnUpdate() does.
    Owner()->SetAnimation(UnitAnimationType::Special, Guard([this] { OnAttackAnimDone(); }));
}

void Pindown::OnAttackAnimDone() {
    if (!IsExecuted) return;
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    // Remembered because a hit may end this run; the check at the end then keeps a later run from
    // being reset.
    const uint32_t run = Run();
    const float damage = OwnerAttack() * baseDamageMultiplier;
    ShowEffect(Code::Data::GameplayData::VFXType::Pindown, Code::Systems::VFXPlacement::At(SpawnPoint()),
               false);
    // The box stands around the owner's body, which is above its feet as the opponents' bodies
    // are above theirs.
    const engine::Vector3 feet = owner->UnitTransform().GetPosition();
    engine::Vector2 at{feet.x, feet.y};
    if (engine::Collider2D* body = owner->DamageableCollider()) at = body->GetWorldCenter();
    const DamageableList hits =
        host ? host->GetEnemiesInRectangle(OwnerIsEnemy(), at, {1.f, 0.f}, kBoxWidth, kBoxHeight) : DamageableList();
    for (const DamageableRef& target : hits)
        if (Alive(target)) Hit(target, damage, 0.f, 0.f, RollCrit());
    if (StillRuns(run)) Reset();
}

void Pindown::Reset() {
    ScheduledPassiveAbility::Reset();
    currentTarget = {};
    isPreparingToAttack = false;
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
