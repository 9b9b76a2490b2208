/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * setters store a value and then ask the world to refresh it. While world_ is null, setters just
 * store.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Refresh();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Refresh();
}

void Collider2D::SetLayer(int layer) {
    // A layer out of range falls back to the default one instead of being refused.
    layer_ = (layer >= 0 && layer < PhysicsLayers::kCount) ? layer : PhysicsLayers::kDefault;
    Refresh();
}

void Collider2D::Refresh() {
    if (world_) world_->RefreshCollider(*this);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const { return GetObject().GetComponent<Rigidbody2D>(); }

Vector2 Collider2D::GetWorldCenter() const {
    const Transform& t = GetTransform();
    // The offset goes through the whole transform, so the centre follows the object's rotation and
    // scale too.
    const Vector3 p = t.TransformPoint(Vector3(offset_.x, offset_.y, 0.f));
    return {p.x, p.y};
}

void Collider2D::OnEnabled() { PhysicsWorld::Get().AddCollider(*this); }

void Collider2D::OnDisabled() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnDestroyed() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
