/*
 * Adds at most one world-space text item per collection, built afresh from the fields and the
 * transform, so a changed text or colour shows at the next collection. Enabling and disabling the
 * component start and stop the drawing.
 */
#include "src/battle/effects/WorldText.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"

namespace Code::Gameplay {

void WorldText::CollectDrawItems(engine::DrawList& list, const engine::CameraView* camera) {
    if (text.empty() || !IsActiveAndEnabled() || color.a <= 0.f) return;
    const engine::Transform& t = GetTransform();
    const engine::Vector3 scale = t.GetLossyScale();
    // Only the y scale sizes the letters, and its sign is dropped: fontSize 0.6 at a y scale of -2
    // gives 1.2.
    const float size = fontSize * std::fabs(scale.y);
    if (size <= 0.f) return;
    engine::DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.space = engine::DrawSpace::World;
    item.layer = engine::SortingLayers::IndexOf(sortingLayerName);
    item.order = sortingOrder;
    item.depth = t.GetSortingDepth();
    item.position = t.GetPosition().XY();
    item.color = color;
    item.text = text;
    item.fontSize = size;
    item.bold = bold;
    list.Add(std::move(item));
}

void WorldText::OnEnabled() { StartDrawing(engine::Graphics::Get()); }

void WorldText::OnDisabled() { StopDrawing(); }

}  // namespace Code::Gameplay
