/*
 * Turns a list of points into one line item per pair of neighbours, each with a single width and
 * colour. All segments share the layer, order and depth of the object, so the line sorts as one
 * piece whatever its points' depths.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/SortingGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < GetPositionCount()) points_[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return points_[static_cast<size_t>(index)];
}

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(count, 0))); }

// t is not clamped here; the curve, when set, scales the blended width and does not replace it.
float LineRenderer::WidthAt(float t) const {
    float width = Mathf::Lerp(startWidth, endWidth, t);
    return widthCurve ? width * widthCurve->Evaluate(t) : width;
}

void LineRenderer::OnEnabled() { StartDrawing(Graphics::Get()); }

void LineRenderer::OnDisabled() { StopDrawing(); }

void LineRenderer::CollectDrawItems(DrawList& list, const CameraView*) {
    // Fewer than two points make no segment; returning here also keeps the divisor below at 1 or
    // more.
    if (points_.size() < 2 || !IsActiveAndEnabled()) return;
    const Transform& t = GetTransform();
    // A sorting group replaces both the layer and the order set on the line itself.
    const SortingGroup* group = GetObject().GetComponentInParent<SortingGroup>();
    int layer = SortingLayers::IndexOf(group ? group->sortingLayerName : sortingLayerName);
    int order = group ? group->sortingOrder : sortingOrder;
    float depth = t.GetSortingDepth();
    float segments = static_cast<float>(points_.size() - 1);
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vector3 a = useWorldSpace ? points_[i] : t.TransformPoint(points_[i]);
        Vector3 b = useWorldSpace ? points_[i + 1] : t.TransformPoint(points_[i + 1]);
        // Sampled at the segment's middle: three points make two segments, at 0.25 and 0.75, so
        // the exact start and end values are not reached.
        float mid = (static_cast<float>(i) + 0.5f) / segments;
        DrawItem item;
        item.kind = DrawKind::Line;
        item.space = DrawSpace::World;
        item.layer = layer;
        item.order = order;
        item.depth = depth;
        item.position = a.XY();
        item.end = b.XY();
        item.width = WidthAt(mid);
        item.color = Color::Lerp(startColor, endColor, mid);
        list.Add(std::move(item));
    }
}

}  // namespace engine
