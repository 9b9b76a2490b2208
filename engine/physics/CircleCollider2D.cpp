/*
 * Turns a circle's radius, offset and object scale into a Box2D circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.f);
    Refresh();
}

void CircleCollider2D::FillShape(b2Shape& shape, Vector2 scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_radius = std::max(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)), b2_linearSlop);
    // The offset keeps the scale's sign, unlike the radius, so a mirrored object mirrors its
    // circle's position.
    circle.m_p.Set(GetOffset().x * scale.x, GetOffset().y * scale.y);
}

}  // namespace engine
