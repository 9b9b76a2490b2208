#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Drawable.h"

namespace Code::Gameplay {
class WorldText;
}

namespace Code::Gameplay::Units {

// The value and fill of the bar, from 0 to 1.
struct HealthBarSlider {
    float value = 1.f;
    engine::Color fillColor = engine::Color::White();
};

// Colour keys over 0..1; between keys the colour blends linearly.
struct HealthBarGradient {
    std::vector<std::pair<float, engine::Color>> keys;
    engine::Color Evaluate(float t) const;
};

// The group alpha of the whole bar.
struct HealthBarGroup {
    float alpha = 1.f;
};

// The small bar above a unit that shows its health share: it eases to each new share in a
// quarter of a second, shows a whole percentage and colours its fill from a gradient; a boss
// bar fades out at zero. Drawn as two rectangles in the battle world.
class HealthBarController : public engine::Component, public engine::Drawable {
public:
    HealthBarSlider healthBarSlider;
    HealthBarGradient ColorGradient;
    engine::Ref<Code::Gameplay::WorldText> progressText;
    bool IsBossBar = false;
    HealthBarGroup canvasGroup;
    float DefaultSpeed = 4.f;
    engine::RoutineHandle AnimationCoroutine;
    // Drawn size in world units.
    engine::Vector2 size = {1.2f, 0.16f};
    int sortingOrder = 150;

    void SetProgress(float progress);
    void UpdateText(float progress);
    // Stops a running easing and a boss fade.
    void StopAnimation();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void CollectDrawItems(engine::DrawList& list, const engine::CameraView* camera) override;

private:
    engine::Routine Animate(float target);
    void ColourFill();

    engine::Tween fade_;
};

}  // namespace Code::Gameplay::Units
