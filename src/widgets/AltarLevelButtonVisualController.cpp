/*
 * Switches the altar upgrade button between its available look and its progress look. OnCreated
 * notes where the arrow rests and sets the first state of the slider; ToggleUpgradeUIStatus then
 * does each later switch, starting or killing the endless bounce held in _arrowTween.
 */
#include "src/widgets/AltarLevelButtonVisualController.h"

#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/progression/AltarManager.h"
#include "src/progression/TutorialManager.h"

namespace Code::UI {

void AltarLevelButtonVisualController::OnCreated() {
    engine::Image* arrow = arrowImg.Get();
    engine::SceneObject* sliderObject = slider.Get();
    if (!arrow || !sliderObject) return;
    // Has to be read before any bounce moves the arrow, since each bounce starts from this point.
    _arrowInitialPos = arrow->GetRectTransform().GetAnchoredPosition();
    arrow->GetObject().SetActive(false);
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Without an altar manager the slider is hidden.
    sliderObject->SetActive(main && main->AltarManager() && main->AltarManager()->IsUpgrading());
}

// The bounce loops without end, so it has to be stopped by hand.
void AltarLevelButtonVisualController::OnDestroyed() { _arrowTween.Kill(); }

void AltarLevelButtonVisualController::ToggleUpgradeUIStatus(bool isAvailable) {
    engine::Image* arrow = arrowImg.Get();
    // One of the two parts is enough to go on, so each is checked again where it is used.
    if (!arrow && !slider) return;
    if (engine::SceneObject* sliderObject = slider.Get()) sliderObject->SetActive(!isAvailable);
    if (engine::Label* text = summonButtonText.Get()) text->GetObject().SetActive(!isAvailable);
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const bool tutorialDone = main && main->TutorialManager() && main->TutorialManager()->IsAltarUpgradeCompleted();
    // Until the tutorial step is completed, the badge is left as it is.
    if (tutorialDone)
        if (engine::SceneObject* badge = notificationBadge.Get()) badge->SetActive(isAvailable);
    if (isAvailable) {
        if (engine::Label* text = upgradeText.Get()) {
            text->color = upgradeTextColor;
            // Makes the text opaque whatever alpha upgradeTextColor carries.
            text->color.a = 1.f;
        }
        if (!arrow) return;
        arrow->GetObject().SetActive(true);
        // A repeated call while the arrow bounces lets it run on instead of jerking it back to the
        // start.
        if (_arrowTween.IsActive()) return;
        engine::RectTransform& rect = arrow->GetRectTransform();
        rect.SetAnchoredPosition(_arrowInitialPos);
        engine::Ref<engine::RectTransform> ref(&rect);
        // With the default values an arrow resting at y 50 rises to 70 in 0.6 s and returns in
        // another 0.6 s. Only y is driven; x is read afresh at each step.
        _arrowTween = engine::Tweens::To(
                          [ref] { return ref ? ref->GetAnchoredPosition().y : 0.f; },
                          [ref](float y) {
                              if (engine::RectTransform* r = ref.Get())
                                  r->SetAnchoredPosition({r->GetAnchoredPosition().x, y});
                          },
                          _arrowInitialPos.y + bounceDistance, bounceDuration)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetTarget(*this);
    } else {
        if (engine::Label* text = upgradeText.Get()) text->color = engine::Color{0.f, 0.f, 0.f, 120.f / 255.f};
        if (arrow) arrow->GetObject().SetActive(false);
        // Also lets the IsActive check above start a new bounce next time.
        _arrowTween.Kill();
    }
}

}  // namespace Code::UI
