#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// The tutorial's pointing hand: shown pulsing at a world position until the step hides it. The
// pulse runs on unscaled time, so it goes on while a step holds the game still.
class TutorialHandController : public engine::Component {
public:
    // The hand of the first scene; a later one replaces it.
    inline static engine::Ref<TutorialHandController> Instance;

    engine::Ref<engine::RectTransform> Hand;
    engine::Ref<engine::SceneObject> HandObject;

    void OnCreated() override { Instance = engine::Ref<TutorialHandController>(this); }

    void ClickHand(engine::Vector3 position);
    void DisableHand();

    bool IsPulsing() const { return handTween.IsActive(); }

private:
    void ResetHand();

    engine::Tween handTween;
    bool handTweenStarted = false;
};

}  // namespace Code::UI
