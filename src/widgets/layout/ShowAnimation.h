#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace Code::UI {

// The entrance of a panel or window each time it is enabled: the dark backdrop fades in, the
// content grows from a smaller size, and the alpha groups pop in one after another.
class ShowAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> showRoot;
    float showStartSize = 0.8f;
    float showDuration = 0.25f;
    float animationInterval = 0.05f;
    float fadeInDuration = 0.1f;
    float darkBgTargetAlpha = 0.9f;
    engine::Ref<engine::Image> darkBg;
    // Called once when the entrance ends or is skipped, then cleared.
    std::function<void()> OnShowComplete;
    engine::Ref<engine::Button> skipButton;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
    engine::RoutineHandle animationRoutine;

    void Play();
    // Jumps to the end: every group shown at full size, the completion run.
    void Skip();

    void OnEnabled() override;

private:
    void SetupAnimation();
    engine::Routine AnimateChildGroups();
    void CompleteAnimation();

    engine::Tween backdropTween_;
    engine::Tween growTween_;
};

}  // namespace Code::UI
