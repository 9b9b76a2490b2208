#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// The look of the altar upgrade button: an "upgrade available" state with a bouncing arrow and
// a red dot, or the upgrade progress slider with the dimmed text.
class AltarLevelButtonVisualController : public engine::Component {
public:
    engine::Ref<engine::Image> arrowImg;
    engine::Ref<engine::SceneObject> slider;
    engine::Ref<engine::SceneObject> notificationBadge;
    engine::Ref<engine::Label> summonButtonText;
    engine::Ref<engine::Label> upgradeText;
    engine::Color upgradeTextColor = engine::Color::White();
    float bounceDistance = 20.f;
    float bounceDuration = 0.6f;

    void OnCreated() override;
    void OnDestroyed() override;

    void ToggleUpgradeUIStatus(bool isAvailable);

    bool IsArrowBouncing() const { return _arrowTween.IsActive(); }

private:
    engine::Tween _arrowTween;
    engine::Vector2 _arrowInitialPos;
};

}  // namespace Code::UI
