/*
 * Switches a tutorial step on and off through two shared singletons: the UI helper for darkening
 * and text, the hand controller for the pointer. Each is looked up on every call, and a missing
 * one drops only its own part. No step is remembered here, so End may run when none is showing.
 */
#include "src/screens/windows/ItemWindowTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/core/AppTiming.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"

namespace Code::UI {

void ItemWindowTutorial::Point(engine::SceneObject* target, const std::string& text, bool pauseGame) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText(text, Code::Core::TutorialTextType::Upper);
    }
    // A null target leaves out the hand but keeps the darkening and text.
    if (TutorialHandController* hand = TutorialHandController::Instance.Get(); hand && target)
        hand->ClickHand(target->GetTransform().GetPosition());
    if (pauseGame) Code::Core::AppTiming::PauseGameSpeed(0.f);
}

void ItemWindowTutorial::End(bool resumeGame) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    if (TutorialHandController* hand = TutorialHandController::Instance.Get()) hand->DisableHand();
    // Whether Point paused is not recorded, so the caller decides about resuming.
    if (resumeGame) Code::Core::AppTiming::ResumeGameSpeed(0.f);
}

}  // namespace Code::UI
