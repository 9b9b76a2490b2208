/*
 * Shows a hand at a world position and makes it pulse until it is hidden; ClickHand and
 * DisableHand both go through ResetHand, so each starts from a stopped tween.
 */
#include "src/widgets/TutorialHandController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/UiPlacement.h"

namespace Code::UI {

void TutorialHandController::ResetHand() {
    if (handTweenStarted) handTween.Kill(false);
    // A stopped pulse can leave the scale anywhere between 0.9 and 1.
    if (engine::RectTransform* hand = Hand.Get()) hand->GetTransform().SetLocalScale(engine::Vector3::One());
    if (engine::SceneObject* object = HandObject.Get()) object->SetActive(false);
}

void TutorialHandController::ClickHand(engine::Vector3 position) {
    ResetHand();
    if (engine::SceneObject* object = HandObject.Get()) object->SetActive(true);
    engine::RectTransform* hand = Hand.Get();
    if (!hand) return;
    UiPlacement::SetWorldPosition(*hand, position);
    // Loops without end, 0.4 s each way, and keeps moving while game time is paused.
    handTween = engine::Tweens::Scale(hand->GetTransform(), 0.9f, 0.4f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetIgnoreTimeScale(true);
    handTweenStarted = true;
}

void TutorialHandController::DisableHand() { ResetHand(); }

}  // namespace Code::UI
