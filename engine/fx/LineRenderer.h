#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/render/Drawable.h"

namespace engine {

// Draws a polyline through its points, its width and colour blended from start to end.
class LineRenderer : public Component, public Drawable {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Multiplies the width along the line, from 0 at the first point to 1 at the last.
    std::optional<AnimationCurve> widthCurve;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Points are world positions, or else local to the object's transform.
    bool useWorldSpace = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    // Sets one point; an index past the end is ignored.
    void SetPosition(int index, Vector3 point);
    Vector3 GetPosition(int index) const;
    int GetPositionCount() const { return static_cast<int>(points_.size()); }
    // Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);
    // Width at a point of the line, t from 0 at its start to 1 at its end.
    float WidthAt(float t) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void CollectDrawItems(DrawList& list, const CameraView* camera) override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
