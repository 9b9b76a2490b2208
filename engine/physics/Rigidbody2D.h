#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D : int32_t {
    Dynamic = 0,    // pushed by contacts, its position written back to the transform; no gravity
    Kinematic = 1,  // follows its transform only; reports no contacts with other kinematic bodies
};

// Makes its object's colliders one moving body. Without it an object's colliders are static and
// follow the transform. Two kinematic bodies never report contacts: whatever must report
// contacts with a kinematic body should be dynamic. Bodies never turn from contacts.
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D GetBodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
