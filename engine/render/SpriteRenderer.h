#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

// Draws a placeholder sprite by name at its object's transform (position, rotation, scale;
// a negative scale mirrors it), tinted by its colour, on a sorting layer and order, in depth
// by the transform's sorting depth. Material values "_HitFlash", "_Burn", "_Stun" and
// "_Charge" show as a flash or tints over the shape; skeleton slots can be hidden by name.
class SpriteRenderer : public Component, public Drawable {
public:
    static constexpr const char* kHitFlash = "_HitFlash";
    static constexpr const char* kBurn = "_Burn";
    static constexpr const char* kStun = "_Stun";
    static constexpr const char* kCharge = "_Charge";

    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Drawn size in world units at scale 1; zero takes the sprite's own size.
    Vector2 size = {0.f, 0.f};

    explicit SpriteRenderer(std::string spriteName = {});

    // Material values, 0 until set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

    // Hidden skeleton slots, by slot name.
    void SetSlotHidden(std::string_view slot, bool hidden);
    bool IsSlotHidden(std::string_view slot) const;
    const std::set<std::string, std::less<>>& HiddenSlots() const { return hiddenSlots_; }

    // The colour laid over the sprite for its material values (alpha = strength): the hit
    // flash peaks half-way through its progress from 0 to 1 and is gone at both ends.
    static Color MaterialOverlay(float hitFlash, float burn, float stun, float charge);

    void CollectDrawItems(DrawList& list, const CameraView* camera) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::map<std::string, float, std::less<>> materialValues_;
    std::set<std::string, std::less<>> hiddenSlots_;
};

}  // namespace engine
