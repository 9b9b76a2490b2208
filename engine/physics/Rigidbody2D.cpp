/*
 * Keeps the rigid body attached to the physics world while it is enabled. AttachRigidbody sets
 * world_, and clearing it on disable or destroy stops the destructor from detaching again.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->DetachRigidbody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (world_) world_->RefreshBodyType(*this);
}

void Rigidbody2D::OnEnabled() { PhysicsWorld::Get().AttachRigidbody(*this); }

void Rigidbody2D::OnDisabled() {
    if (world_) world_->DetachRigidbody(*this);
    world_ = nullptr;
}

void Rigidbody2D::OnDestroyed() {
    if (world_) world_->DetachRigidbody(*this);
    world_ = nullptr;
}

}  // namespace engine
