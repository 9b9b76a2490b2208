/*
 * Fills the battle page's labels and times its leave button: SetData hides the button and starts
 * Reveal, the fade that Reveal launches arms the button when it ends, and DisableLeaveButton stops
 * whichever of the two is under way.
 */
#include "src/screens/views/DungeonController.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "src/widgets/GameActionButton.h"

namespace Code::StateManagement {

namespace {
constexpr float kLeaveFadeDuration = 0.5f;
}

void DungeonController::SetData(const DungeonStateData& data) {
    if (engine::Label* label = stageName.Get()) label->SetText(data.stageName);
    if (engine::Label* label = combatPowerText.Get()) label->SetText(data.combatText);
    // Both stages of an earlier reveal are stopped, the wait and the fade, since either could
    // otherwise arm the button too early after this fill.
    StopRoutine(reveal_);
    fade_.Kill();
    revealed_ = false;
    if (GameActionButton* button = leaveButton.Get()) button->interactable = false;
    engine::CanvasGroup* group = leaveButtonCg.Get();
    if (!group) return;
    group->alpha = 0.f;
    reveal_ = StartRoutine(Reveal());
}

engine::Routine DungeonController::Reveal() {
    co_await engine::WaitSecondsUnscaled{kLeaveButtonDelay};
    engine::CanvasGroup* group = leaveButtonCg.Get();
    if (!group) co_return;
    engine::Ref<DungeonController> self(this);
    // The click is bound and the button made interactable only when the fade ends. The callback
    // holds a Ref and looks the view up again, because the view may be gone half a second later.
    fade_ = engine::Tweens::Fade(*group, 1.f, kLeaveFadeDuration).SetTarget(*this).OnComplete([self] {
        DungeonController* view = self.Get();
        GameActionButton* button = view ? view->leaveButton.Get() : nullptr;
        if (!button) return;
        button->RegisterClick(GameAction::Leave, {}, Code::Data::GameplayData::SoundClipType::Btn_Click);
        button->interactable = true;
        view->revealed_ = true;
    });
}

void DungeonController::DisableLeaveButton() {
    // A result that comes before the button has shown keeps it hidden: the reveal still on its
    // way would otherwise switch the button back on under the end window.
    StopRoutine(reveal_);
    fade_.Kill();
    if (GameActionButton* button = leaveButton.Get()) button->interactable = false;
}

}  // namespace Code::StateManagement
