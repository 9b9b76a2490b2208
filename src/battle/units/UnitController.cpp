/*
 * Carries a unit from its spawn record through combat to its return to the pool. SetData takes the
 * row, the side and the ranged flag, and SetStatsState supplies the stats that damage, the health
 * bar and the alive and dead checks read; without stats a unit takes no damage. Animation requests
 * store a reaction and go on to the visuals, and the clip's event later comes back through
 * OnAttack, OnSpecialAttack or OnDeath to run it. A killing hit raises the death event on the
 * battle bus, and ResetForReuse wipes pending reactions and leftover effects between lives.
 */
#include "src/battle/units/UnitController.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/HealthBarController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;

namespace {

constexpr float kChargePushPower = 20.f;

// The ranged flag a row's category and type decide, or nothing when the template's stays.
std::optional<bool> RangedByRow(UnitCategory category, UnitType type) {
    // An empty result makes SetData leave isRanged_ as it is. A Priest in Support gives true,
    // while a type not named under Support gives nothing, so the template's flag decides.
    switch (category) {
        case UnitCategory::Melee: return false;
        case UnitCategory::Ranged: return true;
        case UnitCategory::Support:
            if (type == UnitType::Druid || type == UnitType::Priest || type == UnitType::Cannoneer) return true;
            return std::nullopt;
        case UnitCategory::Magic:
            if (type == UnitType::ArcaneMage || type == UnitType::FireMage || type == UnitType::IceMage ||
                type == UnitType::Ninja || type == UnitType::LightningMage)
                return true;
            return std::nullopt;
        case UnitCategory::Hero:
            switch (type) {
                case UnitType::Hunter:
                case UnitType::Catapult:
                case UnitType::Ballista:
                case UnitType::Pope:
                case UnitType::Infernal:
                case UnitType::DruidKing:
                case UnitType::Arcane:
                case UnitType::Zeus:
                case UnitType::IceCube: return true;
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

}  // namespace

engine::Collider2D* UnitController::DamageableCollider() { return UnitCollider.Get(); }

engine::Collider2D* UnitController::SecondaryCollider() { return secondaryCollider.Get(); }

float UnitController::DamageableSize() {
    // The cast gives null both for a missing collider and for one of another shape, so the one
    // check below covers both.
    auto* circle = dynamic_cast<engine::CircleCollider2D*>(UnitCollider.Get());
    if (!circle) throw std::logic_error("UnitController: the unit collider of '" + GetObject().GetName() +
                                        "' is missing or not a circle collider");
    return circle->GetRadius();
}

bool UnitController::IsDead() const { return statsState && statsState->IsDied(); }

// Not the opposite of IsDead: a unit without stats is neither dead nor alive, and both return
// false.
bool UnitController::IsAlive() const { return statsState && !statsState->IsDied(); }

void UnitController::TakeDamage(float damage, bool isCriticalDamage, bool IsExecution, engine::Vector2 hitPosition,
                                StatusType statusType) {
    // A unit dies once: later hits, reflections and blasts on a dead unit do nothing.
    if (!statsState || statsState->IsDied()) return;
    statsState->TakeDamage(GetTransform().GetPosition(), damage, isCriticalDamage, statusType);
    SetHealthBar();
    if (auto* visual = UnitVisualController.Get()) visual->HitFlash();
    // The unit was alive on entry, so being dead here means this very hit killed it. That is what
    // limits the death event to one per life.
    if (!statsState || !statsState->IsDied()) return;
    if (auto* visual = UnitVisualController.Get()) visual->ResetEffects();
    if (auto* bar = healthBar.Get()) bar->StopAnimation();
    engine::Ref<IDamageable> self = GetUnitRef();
    // Raised last, so handlers find the bar hidden and the burn, charge and stun looks already
    // cleared.
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitDeath(self, isEnemy_, enemyRewardPack, false, false));
}

void UnitController::SetHealthBar() {
    engine::SceneObject* barObject = healthBarObject.Get();
    if (!statsState) return;
    // Tested before the active check, so the bar of a dead unit is hidden even when the unit's
    // object is inactive.
    if (statsState->IsDied()) {
        if (barObject) barObject->SetActive(false);
        return;
    }
    if (!GetObject().IsActiveSelf()) return;
    const float maxHealth = statsState->MaxHealth();
    // The bar shows once health is below the maximum: 30 of 40 shows it at 0.75, 40 of 40 hides
    // it. A maximum of zero gives progress 0 instead of a division by zero.
    if (barObject) barObject->SetActive(statsState->Health() < maxHealth);
    if (auto* bar = healthBar.Get()) bar->SetProgress(maxHealth > 0.f ? statsState->Health() / maxHealth : 0.f);
}

void UnitController::SetData(const std::any& data) {
    const auto& init = std::any_cast<const std::shared_ptr<UnitInitData>&>(data);
    // A null record or one without a row throws before any field is written, so the unit keeps its
    // former setup.
    if (!init || !init->data) throw std::invalid_argument("UnitController: SetData needs a spawn record with a unit row");
    UnitData = init->data;
    UnitID = UnitData->id;
    isEnemy_ = init->isEnemy;
    engine::PhysicsLayers::SetObjectLayer(GetObject(), isEnemy_ ? engine::PhysicsLayers::kEnemy : engine::PhysicsLayers::kAlly);
    enemyRewardPack = init->enemyRewardPack;
    if (auto ranged = RangedByRow(UnitData->category, UnitData->type)) isRanged_ = *ranged;
    // Runs after the row's decision and overrides it: an enemy whose row names a projectile is
    // ranged even when its category is Melee.
    if (isEnemy_ && UnitData->projectile != UnitProjectileType::None) isRanged_ = true;
}

void UnitController::SetStatsState(std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats) {
    // The bar is refreshed at once because its visibility and fill come from the stats. Passing
    // null drops the stats and leaves the bar as it was.
    statsState = std::move(stats);
    SetHealthBar();
}

void UnitController::DirectUnit(bool isRight) {
    engine::Transform& t = GetTransform();
    engine::Vector3 scale = t.GetLocalScale();
    // Positive x scale faces an ally right and an enemy left. An enemy told to face right gives
    // true != true, so it needs a negative scale.
    const bool wantPositive = isRight != isEnemy_;
    if ((scale.x > 0.f) != wantPositive) {
        scale.x = -scale.x;
        t.SetLocalScale(scale);
    }
    if (engine::SceneObject* barObject = healthBarObject.Get()) {
        engine::Transform& bar = barObject->GetTransform();
        engine::Vector3 barScale = bar.GetLocalScale();
        // The bar takes the sign of the root's scale, so the two signs cancel: a root at -1 with a
        // bar at -0.5 gives 0.5, and the bar still fills the same way.
        barScale.x = std::copysign(std::fabs(barScale.x), scale.x);
        bar.SetLocalScale(barScale);
    }
}

void UnitController::SetAnimation(UnitAnimationType animationType, AnimationReaction callback) {
    // The reaction is stored before the visuals get the request, so it is in place by the time the
    // clip's event can arrive. Requests outside these three cases leave the slots untouched.
    switch (animationType) {
        case UnitAnimationType::Special: OnSpecialAttackCallback = std::move(callback); break;
        case UnitAnimationType::Death:
            OnDeathCallback = std::move(callback);
            if (engine::SceneObject* barObject = healthBarObject.Get()) barObject->SetActive(false);
            break;
        case UnitAnimationType::Attack: OnAttackCallback = std::move(callback); break;
        default: break;
    }
    if (auto* visual = UnitVisualController.Get()) visual->SetAnimation(animationType);
}

void UnitController::SetSpecialAbilityAnimation(AnimationReaction callback) {
    // Sets the trigger directly on the animator, so other pending triggers and the channeling flag
    // stay as they are, unlike in SetAnimation. The callback shares its slot with the Special
    // request, and the later of the two wins.
    if (auto* visual = UnitVisualController.Get())
        if (auto* animator = visual->unitAnimator.Get()) animator->SetTrigger("SpecialAttackTrigger");
    OnSpecialAttackCallback = std::move(callback);
}

void UnitController::ResetSpecialAbilityAnimation() {
    // Withdraws both halves of the request: a trigger not yet consumed no longer starts the clip,
    // and an event from a clip already running finds no reaction.
    if (auto* visual = UnitVisualController.Get())
        if (auto* animator = visual->unitAnimator.Get()) animator->ResetTrigger("SpecialAttackTrigger");
    OnSpecialAttackCallback = nullptr;
}

void UnitController::OnAttack() {
    // A copy, so that a reaction that replaces the slot does not end its own call.
    if (auto callback = OnAttackCallback) callback();
    // The sound depends on the row alone, so it plays whether or not a reaction was set.
    if (!UnitData) return;
    switch (UnitData->type) {
        case UnitType::Gunner: Code::Systems::MainGameplaySystem::PlaySound(SoundClipType::GunnerShot); break;
        case UnitType::Berserker:
        case UnitType::BladeDancer: Code::Systems::MainGameplaySystem::PlaySound(SoundClipType::SpinSwing); break;
        default: break;
    }
}

void UnitController::OnSpecialAttack() {
    // Runs a copy for the same reason as OnAttack, and the slot stays filled, so another event
    // runs the reaction again.
    if (auto callback = OnSpecialAttackCallback) callback();
}

void UnitController::OnDeath() {
    if (auto callback = OnDeathCallback) callback();
}

void UnitController::OnReturnToPool() {
    // The slot is emptied before the call, so a nested call does not return the unit twice, and a
    // callback set during the call is kept. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    auto callback = std::move(OnReturnPool);
    OnReturnPool = nullptr;
    if (callback) callback(*this);
}

void UnitController::SetActive(bool active) { GetObject().SetActive(active); }

void UnitController::SetCatapultProjectile(std::optional<std::string> sprite) {
    if (auto* renderer = projectileSprite.Get()) renderer->sprite = sprite ? *sprite : stoneSprite;
}

void UnitController::ResetForReuse() {
    OnAttackCallback = nullptr;
    OnDeathCallback = nullptr;
    OnSpecialAttackCallback = nullptr;
    // Works on the stats of the life that ended, if they are still held. The row, the side and the
    // return callback are not touched here.
    if (statsState)
        for (StatusType status : {StatusType::Burn, StatusType::Stun, StatusType::Freeze, StatusType::Push,
                                  StatusType::Poison, StatusType::Slow, StatusType::Snare})
            statsState->RemoveMovementModifier(status);
    if (auto* visual = UnitVisualController.Get()) visual->ResetForReuse();
    if (auto* bar = healthBar.Get()) bar->StopAnimation();
    if (engine::SceneObject* barObject = healthBarObject.Get()) barObject->SetActive(false);
}

// Kills by target, so this covers tweens bound to the root transform; the visuals end their own
// when they are disabled.
void UnitController::OnDisabled() { engine::TweenManager::Main().Kill(GetTransform()); }

void UnitController::OnCollisionEnter(engine::Collider2D& other) {
    // Pushing is for a Horseman or Lancer whose charge look is on; the clip event ChargeEnabled
    // switches that on.
    if (!UnitData || (UnitData->type != UnitType::Horseman && UnitData->type != UnitType::Lancer)) return;
    auto* visual = UnitVisualController.Get();
    if (!visual || !visual->_chargeEnabled) return;
    // The collider hit may sit on a child object, so its unit is searched for up the hierarchy.
    UnitController* otherUnit = other.GetObject().GetComponentInParent<UnitController>();
    if (!otherUnit || otherUnit == this || !otherUnit->IsEnemy()) return;
    const engine::Vector3 d = otherUnit->GetTransform().GetLocalPosition() - GetTransform().GetLocalPosition();
    const float length = d.Magnitude();
    // An offset of (3, 4, 0) has length 5 and gives (0.6, 0.8, 0). Units at practically the same
    // point get a zero direction, which avoids dividing by zero.
    const engine::Vector3 direction = length > 0.00001f ? d / length : engine::Vector3::Zero();
    Code::Systems::BattleBus::Raise(
        Code::Events::OnPushEnemies(otherUnit->GetUnitRef(), statsState, direction, kChargePushPower));
}

}  // namespace Code::Gameplay::Units
