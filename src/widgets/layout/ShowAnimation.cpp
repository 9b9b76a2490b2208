/*
 * Plays the entrance as two tweens beside a routine that pops the groups in one by one. Play first
 * stops what an earlier run left in its handles, so enabling again restarts it. The routine's
 * normal end and Skip both finish in CompleteAnimation, which fires the callback and hides the
 * skip button.
 */
#include "src/widgets/layout/ShowAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Code::UI {

void ShowAnimation::OnEnabled() { Play(); }

void ShowAnimation::Play() {
    if (animationRoutine.IsRunning()) StopRoutine(animationRoutine);
    backdropTween_.Kill();
    growTween_.Kill();
    if (engine::Image* bg = darkBg.Get()) backdropTween_ = engine::Tweens::Fade(*bg, darkBgTargetAlpha, showDuration);
    animationRoutine = StartRoutine(AnimateChildGroups());
    if (engine::Transform* root = showRoot.Get()) {
        root->SetLocalScale({showStartSize, showStartSize, showStartSize});
        // Ignores the time scale, so the content still grows while game time stands still.
        growTween_ = engine::Tweens::Scale(*root, 1.f, showDuration).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale(true);
    }
}

void ShowAnimation::SetupAnimation() {
    for (const auto& group : canvasGroups)
        if (engine::CanvasGroup* g = group.Get()) g->alpha = 0.f;
}

engine::Routine ShowAnimation::AnimateChildGroups() {
    // All groups turn transparent at once, or later ones would show while waiting their turn.
    SetupAnimation();
    // A copy: the list may be edited while the routine waits.
    const std::vector<engine::Ref<engine::CanvasGroup>> groups = canvasGroups;
    for (const auto& group : groups) {
        if (engine::CanvasGroup* g = group.Get()) {
            engine::Transform& transform = g->GetTransform();
            transform.SetLocalScale({0.f, 0.f, 0.f});
            engine::Tweens::Scale(transform, 1.f, fadeInDuration).SetEase(engine::Ease::OutBack);
            engine::Tweens::Fade(*g, 1.f, fadeInDuration).SetEase(engine::Ease::OutBack);
        }
        // With the defaults and four groups, pops start at 0, 0.05, 0.1 and 0.15 seconds and
        // completion comes at 0.2, while the last pop is still running. A missing group still
        // takes its interval.
        co_await engine::WaitSeconds{animationInterval};
    }
    CompleteAnimation();
}

void ShowAnimation::Skip() {
    // Stopped first, so the routine cannot hide a group again or complete later.
    if (animationRoutine.IsRunning()) StopRoutine(animationRoutine);
    for (const auto& group : canvasGroups) {
        if (engine::CanvasGroup* g = group.Get()) {
            g->alpha = 1.f;
            g->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
        }
    }
    CompleteAnimation();
}

void ShowAnimation::CompleteAnimation() {
    // Cleared before the call, so a completion may set the next one.
    std::function<void()> complete = std::move(OnShowComplete);
    OnShowComplete = nullptr;
    if (complete) complete();
    if (engine::Button* button = skipButton.Get()) button->GetObject().SetActive(false);
}

}  // namespace Code::UI
