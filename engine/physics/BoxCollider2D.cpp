/*
 * Turns a box's size, offset and object scale into a Box2D polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = {std::max(size.x, 0.f), std::max(size.y, 0.f)};
    Refresh();
}

void BoxCollider2D::FillShape(b2Shape& shape, Vector2 scale) const {
    auto& box = static_cast<b2PolygonShape&>(shape);
    // Half extents: size 2 at scale -3 gives 3. The slop minimum keeps a zero size or scale from
    // making a degenerate polygon.
    const float hx = std::max(size_.x * std::fabs(scale.x) * 0.5f, b2_linearSlop);
    const float hy = std::max(size_.y * std::fabs(scale.y) * 0.5f, b2_linearSlop);
    box.SetAsBox(hx, hy, b2Vec2(GetOffset().x * scale.x, GetOffset().y * scale.y), 0.f);
}

}  // namespace engine
