#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// The base of the 2D colliders: a shape on its object's body, solid or a trigger (sensor), with
// an offset from the object's position and a layer. It takes part while it is enabled on an
// active object; contacts go to every component of both objects (OnTriggerEnter/Exit for a
// trigger on either side, OnCollisionEnter/Exit otherwise). Sizes are in world units, about a
// metre each: the physics moves a body at most 2 units per fixed step, so anything faster than
// 100 units a second at 50 steps a second should be moved by its transform.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset);
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    // The rigid body on the same object, or nullptr when the collider is static.
    Rigidbody2D* GetAttachedRigidbody() const;
    // True while the collider is in the physics world.
    bool IsInWorld() const { return fixture_ != nullptr; }
    // World position of the shape's centre (offset included, scaled and turned with the object).
    Vector2 GetWorldCenter() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    Collider2D() = default;
    // Fills the shape in body space for the object's current scale (absolute values).
    virtual void FillShape(b2Shape& shape, Vector2 scale) const = 0;
    virtual b2Shape& ScratchShape() = 0;
    // Re-applies size and offset changes while in the world.
    void Refresh();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector2 offset_{};
    int layer_ = 0;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    // The instance ids of the colliders this one touches (kept by the world).
    std::vector<uint64_t> touchingIds_;
};

}  // namespace engine
