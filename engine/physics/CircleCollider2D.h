#pragma once

#include <box2d/b2_circle_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle collider; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void FillShape(b2Shape& shape, Vector2 scale) const override;
    b2Shape& ScratchShape() override { return scratch_; }

private:
    float radius_ = 0.5f;
    b2CircleShape scratch_;
};

}  // namespace engine
