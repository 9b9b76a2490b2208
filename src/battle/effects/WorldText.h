#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace Code::Gameplay {

// A text label drawn in the battle world at its object's position, for floating numbers and
// bar captions.
class WorldText : public engine::Component, public engine::Drawable {
public:
    std::string text;
    engine::Color color = engine::Color::White();
    // Height of the letters in world units at scale 1.
    float fontSize = 0.6f;
    bool bold = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 200;

    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void CollectDrawItems(engine::DrawList& list, const engine::CameraView* camera) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Code::Gameplay
