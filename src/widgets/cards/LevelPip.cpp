/*
 * Shows level pips by scaling their fill between 0 and 1, at once or by tween, and tier stars by
 * switching their object on or off and colouring them.
 */
#include "src/widgets/cards/LevelPip.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"

namespace Code::UI {

// The instance ID keeps pips apart, so killing one pip's tween leaves its neighbours running.
// Instance 42 gives "42_TOGGLE".
std::string LevelPip::TweenId() const { return std::to_string(GetInstanceID()) + "_TOGGLE"; }

void LevelPip::SetState(bool isActive) {
    const float scale = isActive ? 1.f : 0.f;
    if (engine::Image* fill = ImgFill.Get()) fill->GetObject().GetTransform().SetLocalScale({scale, scale, scale});
}

void LevelPip::Toggle(bool isActive, bool isAnimated) {
    // Comes before the instant path too, or a running tween would go on scaling the fill after
    // SetState has set it.
    engine::TweenManager::Main().KillById(TweenId());
    engine::Image* fill = ImgFill.Get();
    if (!fill) return;
    if (!isAnimated) {
        SetState(isActive);
        return;
    }
    engine::Transform& transform = fill->GetObject().GetTransform();
    // Targeted at the fill, so that the tween goes with it.
    engine::Tweens::Scale(transform, isActive ? 1.f : 0.f, kToggleDuration)
        .SetEase(engine::Ease::OutBounce)
        .SetId(TweenId())
        .SetTarget(transform);
}

void TierStar::SetState(bool isActive, engine::Color starColor, engine::Color outlineColor) {
    GetObject().SetActive(isActive);
    // A hidden star keeps its old colours; they are set again when it is next shown.
    if (!isActive) return;
    if (engine::Image* star = ImgStar.Get()) star->color = starColor;
    if (engine::Image* outline = Outline.Get()) outline->color = outlineColor;
}

}  // namespace Code::UI
