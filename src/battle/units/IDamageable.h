#pragma once

#include "engine/core/Math.h"
#include "src/data/enums/StatusType.h"

namespace engine {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::Gameplay::Units {

class UnitController;

// Anything that can be hit: targeting, hit resolution, projectiles, statuses and abilities
// touch units only through it. Reached through checked handles, since units die.
class IDamageable {
public:
    virtual UnitController* Unit() = 0;
    virtual engine::Transform& DamageableTransform() = 0;
    virtual engine::SceneObject& DamageableObject() = 0;
    virtual engine::Collider2D* DamageableCollider() = 0;
    virtual engine::Collider2D* SecondaryCollider() = 0;
    // The radius of the unit's circle collider.
    virtual float DamageableSize() = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsRanged() const = 0;
    virtual bool IsEnemy() const = 0;
    virtual void TakeDamage(float damage, bool isCriticalDamage, bool IsExecution, engine::Vector2 hitPosition,
                            Code::Data::GameplayData::StatusType statusType) = 0;
    virtual void SetHealthBar() = 0;

protected:
    ~IDamageable() = default;
};

}  // namespace Code::Gameplay::Units
