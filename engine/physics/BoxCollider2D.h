#pragma once

#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

// A box collider, turned with its object; its size scales with the object's x and y scales.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void FillShape(b2Shape& shape, Vector2 scale) const override;
    b2Shape& ScratchShape() override { return scratch_; }

private:
    Vector2 size_{1.f, 1.f};
    b2PolygonShape scratch_;
};

}  // namespace engine
