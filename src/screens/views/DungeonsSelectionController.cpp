#include "src/screens/views/DungeonsSelectionController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::StateManagement {

using Code::UI::TutorialLayer;

namespace {

constexpr float kTutorialCheckDelay = 0.5f;
// How often a tutorial step that waits for a window to close looks again.
constexpr float kWindowWaitStep = 0.1f;

void ShowTutorialStep(engine::SceneObject* target, const char* text) {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText(text, Code::Core::TutorialTextType::Normal);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get(); hand && target)
        hand->ClickHand(target->GetTransform().GetPosition());
}

void HideDarken() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
}

engine::SceneObject* ObjectOf(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* r = rect.Get();
    return r ? &r->GetObject() : nullptr;
}

}  // namespace

void DungeonsSelectionController::OnCreated() {
    GameStateController<DungeonsSelectionController>::OnCreated();
    stateData = std::make_shared<DungeonsSelectionStateData>();
    RegisterOperation("CheckForTutorial", [this] { CheckForTutorial(); });
    RegisterOperation("ShowHeroUpgradeTutorial", [this] { ShowHeroUpgradeTutorial(); });
}

void DungeonsSelectionController::SetData(std::shared_ptr<DungeonsSelectionStateData> data) {
    if (!data) return;
    stateData = std::move(data);
    if (auto* card = resourceDungeonItem.Get()) card->SetData(stateData->resourceDungeonData);
    if (auto* card = heroDungeonItem.Get()) card->SetData(stateData->heroDungeonData);
    if (auto* card = talentDungeonItem.Get()) card->SetData(stateData->talentDungeonData);
    StartEntryAnimation();
    Invoke("CheckForTutorial", kTutorialCheckDelay);
}

void DungeonsSelectionController::SetTimer() {
    if (engine::Label* label = timerText.Get(); label && stateData) label->SetText(stateData->resetText);
}

void DungeonsSelectionController::StartEntryAnimation() {
    for (const auto& frame : framesRts)
        if (engine::RectTransform* rect = frame.Get()) rect->GetObject().SetActive(false);
    for (size_t i = 0; i < framesRts.size(); ++i) {
        engine::RectTransform* rect = framesRts[i].Get();
        if (!rect) continue;
        engine::Transform& transform = rect->GetObject().GetTransform();
        engine::TweenManager::Main().Kill(transform);
        transform.SetLocalScale({0.3f, 0.3f, 0.3f});
        engine::Ref<engine::SceneObject> object(&rect->GetObject());
        engine::Tweens::NewSequence()
            .AppendInterval(static_cast<float>(i) * 0.15f)
            .AppendCallback([object] {
                if (engine::SceneObject* o = object.Get()) o->SetActive(true);
            })
            .Append(engine::Tweens::Scale(transform, 1.05f, 0.15f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::Scale(transform, 1.f, 0.3f).SetEase(engine::Ease::InOutSine))
            .SetTarget(transform);
    }
}

void DungeonsSelectionController::CheckForTutorial() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    auto* unlocks = main ? main->UnlockManager() : nullptr;
    if (!tutorial) return;
    if (!tutorial->IsDungeonCompleted()) {
        TutorialLayer::Lift(ObjectOf(resourcesRect), true);
        ShowTutorialStep(ObjectOf(resourcesRect), "Dungeons contain a variety of rewards\nto help you progress!");
    } else if (unlocks && unlocks->IsDungeonUnlocked("Heroes") && !tutorial->IsDungeonHeroCompletedFirstStep()) {
        TutorialLayer::Lift(ObjectOf(heroesRect), true);
        ShowTutorialStep(ObjectOf(heroesRect), "Hero dungeons contain rewards that\nwill improve your heroes!");
    }
}

void DungeonsSelectionController::DisableTutorial() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->DeHighlightHeroesTab();
    TutorialLayer::Drop(ObjectOf(resourcesRect));
    TutorialLayer::Drop(ObjectOf(heroesRect));
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
    HideDarken();
}

void DungeonsSelectionController::CheckForHeroUpgradeTutorial() {
    // A closing info window may be giving way to another window (a sweep opens the end window in
    // its place), so the step is looked at once the change is over.
    if (!IsInvoking("ShowHeroUpgradeTutorial")) Invoke("ShowHeroUpgradeTutorial", 0.f);
}

void DungeonsSelectionController::ShowHeroUpgradeTutorial() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    if (!tutorial || !tutorial->IsDungeonHeroCompletedFirstStep() || tutorial->IsDungeonHeroCompletedSecondStep()) return;
    // The step points at the heroes tab of this page; while a window covers the page it waits.
    if (main->WindowStateManager && main->WindowStateManager->CurrentState) {
        Invoke("ShowHeroUpgradeTutorial", kWindowWaitStep);
        return;
    }
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->HighlightHeroesTab();
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("Improve your heroes using\nhero cards!", Code::Core::TutorialTextType::Normal);
    }
}

void DungeonsSelectionController::DisableTutorialHeroes() {
    CancelInvoke("ShowHeroUpgradeTutorial");
    HideDarken();
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->DeHighlightHeroesTab();
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
}

}  // namespace Code::StateManagement
