/*
 * Runs the toast through fade-in, a timed stay and fade-out. Two flags hold the state: isActive
 * stays true until the fade-out has finished, and fadingOut marks that last stretch. OnFrame ends
 * the stay, and a new message can interrupt the fade-out.
 */
#include "src/widgets/InfoTextPopup.h"

#include "engine/core/FrameTime.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr float kShownSeconds = 2.f;
}  // namespace

void InfoTextPopup::OnCreated() {
    Instance = engine::Ref<InfoTextPopup>(this);
    // Read before any message can move the toast, since later plain messages return to this place.
    home = engine::RectOf(GetObject()).GetAnchoredPosition();
    DeactivatePopup();
}

void InfoTextPopup::ActivateInfoTextPopupAt(const std::string& info, engine::Vector2 anchoredPosition) {
    ActivateInfoTextPopup(info);
    // Has to come second, because the plain activation moves the toast back to its home position.
    PlaceAt(anchoredPosition);
}

void InfoTextPopup::PlaceAt(engine::Vector2 anchoredPosition) {
    engine::RectOf(GetObject()).SetAnchoredPosition(anchoredPosition);
}

void InfoTextPopup::ActivateInfoTextPopup(const std::string& info) {
    PlaceAt(home);
    if (engine::Label* label = infoText.Get()) label->SetText(info);
    // A message that arrives during the fade-out brings the toast back instead of being cleared
    // by the fade's end.
    if (!isActive || fadingOut) {
        activateTween.Kill();
        deactivateTween.Kill();
        fadingOut = false;
        if (engine::CanvasGroup* group = canvasGroup.Get())
            activateTween = engine::Tweens::Fade(*group, 1.f, kFadeSeconds).SetIgnoreTimeScale(true);
    }
    isActive = true;
    // Restarts the stay for a replaced text too: a second message 1.5 s after the first keeps the
    // toast up until 3.5 s.
    timer = 0.f;
}

void InfoTextPopup::OnFrame() {
    // Without the fadingOut test the timer, still past its limit, would restart the fade-out on
    // every frame.
    if (!isActive || fadingOut) return;
    timer += engine::FrameTime::DeltaTime();
    if (timer >= kShownSeconds) DeactivatePopup();
}

void InfoTextPopup::DeactivatePopup() {
    deactivateTween.Kill();
    fadingOut = true;
    engine::CanvasGroup* group = canvasGroup.Get();
    // Clears the text only once the toast is invisible. It runs at the end of the fade, or at once
    // when there is no canvas group to fade.
    auto finish = [self = engine::Ref<InfoTextPopup>(this)] {
        InfoTextPopup* popup = self.Get();
        if (!popup) return;
        if (engine::Label* label = popup->infoText.Get()) label->SetText("");
        popup->isActive = false;
        popup->fadingOut = false;
    };
    if (!group) {
        finish();
        return;
    }
    deactivateTween = engine::Tweens::Fade(*group, 0.f, kFadeSeconds).SetIgnoreTimeScale(true).OnComplete(finish);
}

}  // namespace Code::UI
