/*
 * Slides a panel up to its resting place, which is measured on the first call and reused
 * afterwards.
 */
#include "src/screens/windows/WindowSlideIn.h"

#include "engine/core/SceneObject.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void WindowSlideIn::CachePositionsIfNeeded(engine::RectTransform* container) {
    // Measured only once: in the middle of a slide the panel is away from its resting place, and a
    // new reading would make that point the target.
    if (isInitialPositionCached || !container) return;
    cachedAnchoredPosition = container->GetAnchoredPosition();
    // Panel height plus display height below the rest: at y 0, a panel of 600 on a display of 1920
    // starts at -2520.
    cachedOffscreenY = cachedAnchoredPosition.y - (container->GetSize().y + engine::Display::Size().y);
    isInitialPositionCached = true;
}

void WindowSlideIn::SlideInWindow(engine::RectTransform* container) {
    if (!container) return;
    // An unfinished slide would otherwise keep moving the panel against the new one.
    engine::TweenManager::Main().Kill(*container);
    container->GetObject().SetActive(true);
    CachePositionsIfNeeded(container);
    container->SetAnchoredPosition({cachedAnchoredPosition.x, cachedOffscreenY});
    engine::Ref<engine::RectTransform> ref(container);
    engine::Tweens::To([ref] { return ref ? ref->GetAnchoredPosition() : engine::Vector2{}; },
                       [ref](engine::Vector2 p) {
                           if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(p);
                       },
                       cachedAnchoredPosition, 0.4f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(*container);
}

}  // namespace Code::UI
