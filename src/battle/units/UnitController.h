#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/battle/units/AnimationReaction.h"
#include "src/battle/units/IDamageable.h"
#include "src/battle/units/UnitAnimationType.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Code::Data::GameplayData {
class RewardPack;
class UnitInstance;
class UnitStatsState;
}  // namespace Code::Data::GameplayData

namespace Code::Gameplay::Units {

class HealthBarController;
class UnitVisualController;

// The component at the root of every unit, ally and enemy alike: configured by the spawner
// from a spawn record, driven by the unit state system, hit through IDamageable, and the key
// of every per-unit table of the battle systems. It has no per-frame logic of its own.
class UnitController : public engine::Component, public IDamageable {
public:
    // The pending reactions to the attack, death and special-attack animation events.
    AnimationReaction OnAttackCallback;
    AnimationReaction OnDeathCallback;
    AnimationReaction OnSpecialAttackCallback;
    // Who takes the unit back when its death is over; set at each spawn, cleared once fired.
    std::function<void(UnitController&)> OnReturnPool;

    engine::Ref<Code::Gameplay::Units::UnitVisualController> UnitVisualController;
    int32_t UnitID = 0;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> UnitData;

    // Template references.
    engine::Ref<engine::Collider2D> UnitCollider;
    engine::Ref<engine::Collider2D> secondaryCollider;
    engine::Ref<engine::Rigidbody2D> unitRb;
    engine::Ref<HealthBarController> healthBar;
    engine::Ref<engine::SceneObject> healthBarObject;
    engine::Ref<engine::SpriteRenderer> projectileSprite;
    std::string stoneSprite;
    float enemySizeForSnare = 0.f;
    float enemySizeForFreeze = 0.f;
    float enemySizeForPoison = 0.f;
    engine::Ref<engine::Transform> headShotTransform;
    float enemyStatusEffectYOffsetForSnare = 0.f;
    float enemyStatusEffectYOffsetForFreeze = 0.f;

    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> enemyRewardPack;

    engine::Transform& UnitTransform() { return GetTransform(); }
    engine::SceneObject& UnitObject() { return GetObject(); }
    engine::Ref<UnitController> GetUnitRef() { return engine::Ref<UnitController>(this); }

    // IDamageable.
    UnitController* Unit() override { return this; }
    engine::Transform& DamageableTransform() override { return GetTransform(); }
    engine::SceneObject& DamageableObject() override { return GetObject(); }
    engine::Collider2D* DamageableCollider() override;
    engine::Collider2D* SecondaryCollider() override;
    // Throws std::logic_error when the unit collider is missing or not a circle.
    float DamageableSize() override;
    bool IsDead() const override;
    bool IsRanged() const override { return isRanged_; }
    bool IsEnemy() const override { return isEnemy_; }
    // Applies one hit to a living unit and announces its death when the hit kills it. A unit
    // that is already dead takes nothing and reports nothing.
    void TakeDamage(float damage, bool isCriticalDamage, bool IsExecution, engine::Vector2 hitPosition,
                    Code::Data::GameplayData::StatusType statusType) override;
    void SetHealthBar() override;

    // The template's ranged flag, kept for the rows whose category does not decide it.
    void SetRanged(bool ranged) { isRanged_ = ranged; }
    bool IsAlive() const;

    // Configures a pooled unit from a std::shared_ptr<UnitInitData>; anything else throws
    // std::bad_any_cast.
    void SetData(const std::any& data);
    void SetStatsState(std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats);
    // Turns the unit to face right or left by mirroring, keeping its bar unmirrored.
    void DirectUnit(bool isRight);
    // Stores the callback for the Special, Death and Attack requests (a null one clears the
    // slot), hides the bar on Death, and forwards the request to the visuals.
    void SetAnimation(UnitAnimationType animationType, AnimationReaction callback = nullptr);
    void SetSpecialAbilityAnimation(AnimationReaction callback);
    void ResetSpecialAbilityAnimation();

    // Animation events, relayed by UnitEventController.
    void OnAttack();
    void OnSpecialAttack();
    void OnDeath();
    void OnAttackBegin() {}
    void OnSpin() {}

    // Hands the unit back through its return callback, once.
    void OnReturnToPool();
    void SetActive(bool active);
    // Shows the sprite in the carried-load slot, or the stone when none is given.
    void SetCatapultProjectile(std::optional<std::string> sprite);

    // Clears what a unit's last life left behind before the pool lends it out again: pending
    // animation reactions, animation locks and speed, the status speed multipliers, flashes and
    // tints, and the bar.
    void ResetForReuse();

    void OnCollisionEnter(engine::Collider2D& other) override;
    // A unit leaving the field (into its pool) takes every movement of its transform with it.
    void OnDisabled() override;

private:
    bool isEnemy_ = false;
    bool isRanged_ = false;
};

}  // namespace Code::Gameplay::Units
