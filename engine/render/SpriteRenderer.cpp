/*
 * Turns a sprite component into one draw item a time it is collected. Enabling starts drawing
 * through the shared Graphics and disabling stops it; in between, CollectDrawItems reads the
 * transform, the sorting settings and the named material values. Four of those values are folded
 * into a single overlay colour that travels with the item.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {

// Lays a translucent colour over another ("over" compositing).
Color Over(Color below, Color above) {
    // Colours are not multiplied by alpha, so the mix is divided by the combined alpha. Alpha 0.4
    // over 0.45 gives 0.4 + 0.45 * 0.6 = 0.67; a total of zero returns early to avoid the
    // division.
    float a = above.a + below.a * (1.f - above.a);
    if (a <= 0.f) return Color::Clear();
    auto mix = [&](float b, float t) { return (t * above.a + b * below.a * (1.f - above.a)) / a; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), a};
}

}  // namespace

SpriteRenderer::SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    auto it = materialValues_.find(name);
    if (it == materialValues_.end()) materialValues_.emplace(std::string(name), value);
    else it->second = value;
}

// An unset value reads as 0, which means no effect in the overlay; HasFloat tells unset from a
// stored 0.
float SpriteRenderer::GetFloat(std::string_view name) const {
    auto it = materialValues_.find(name);
    return it == materialValues_.end() ? 0.f : it->second;
}

bool SpriteRenderer::HasFloat(std::string_view name) const { return materialValues_.find(name) != materialValues_.end(); }

void SpriteRenderer::SetSlotHidden(std::string_view slot, bool hidden) {
    if (hidden) hiddenSlots_.emplace(slot);
    else if (auto it = hiddenSlots_.find(slot); it != hiddenSlots_.end()) hiddenSlots_.erase(it);
}

bool SpriteRenderer::IsSlotHidden(std::string_view slot) const { return hiddenSlots_.find(slot) != hiddenSlots_.end(); }

// Later layers cover earlier ones, so the white flash lies over stun, burn and charge.
Color SpriteRenderer::MaterialOverlay(float hitFlash, float burn, float stun, float charge) {
    Color overlay = Color::Clear();
    overlay = Over(overlay, {0.3f, 0.75f, 1.f, 0.35f * Mathf::Clamp01(charge)});
    overlay = Over(overlay, {1.f, 0.42f, 0.08f, 0.45f * Mathf::Clamp01(burn)});
    overlay = Over(overlay, {1.f, 0.92f, 0.25f, 0.4f * Mathf::Clamp01(stun)});
    // The flash rises and falls as hitFlash goes from 0 to 1: it peaks at 0.5 with alpha 0.85 and
    // is gone at both ends.
    float flash = std::sin(Mathf::PI * Mathf::Clamp01(hitFlash));
    overlay = Over(overlay, {1.f, 1.f, 1.f, 0.85f * flash});
    return overlay;
}

void SpriteRenderer::CollectDrawItems(DrawList& list, const CameraView* camera) {
    // A fully transparent sprite draws nothing.
    if (sprite.empty() || !IsActiveAndEnabled() || color.a <= 0.f) return;
    const Transform& t = GetTransform();
    Vector3 scale = t.GetLossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return;
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.space = DrawSpace::World;
    // Looked up anew at each collection, so a changed layer list or name takes effect at the next
    // one.
    item.layer = SortingLayers::IndexOf(sortingLayerName);
    item.order = sortingOrder;
    item.depth = t.GetSortingDepth();
    item.position = t.GetPosition().XY();
    item.size = size;
    // The item's scale carries no sign; mirroring goes into the flip flags below.
    item.scale = {std::fabs(scale.x), std::fabs(scale.y)};
    item.rotation = t.GetRotation();
    item.color = color;
    item.sprite = sprite;
    // A negative scale and a set flip cancel out: flipX with a scale of -2 is drawn unmirrored at
    // scale 2.
    item.flipX = flipX != (scale.x < 0.f);
    item.flipY = flipY != (scale.y < 0.f);
    item.overlay = MaterialOverlay(GetFloat(kHitFlash), GetFloat(kBurn), GetFloat(kStun), GetFloat(kCharge));
    list.Add(std::move(item));
}

void SpriteRenderer::OnEnabled() { StartDrawing(Graphics::Get()); }

void SpriteRenderer::OnDisabled() { StopDrawing(); }

}  // namespace engine
