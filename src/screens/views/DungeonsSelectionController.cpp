/*
 * Fills the three dungeon cards, plays a staggered entrance and drives two tutorial steps on top
 * of them. SetData is the main entry: it keeps the record, fills the cards, starts the animation
 * and schedules CheckForTutorial by its registered name. The tutorial checks read the progress
 * afresh on each run and then stop, show their step or ask to be run again later, so they keep no
 * state of their own. The two Disable methods take the overlay down. The darkening, the text and
 * the hand belong to shared objects reached through Instance.
 */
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
#include "src/screens/TutorialStepGate.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::StateManagement {

using Code::UI::TutorialLayer;

namespace {

constexpr float kTutorialCheckDelay = 0.5f;

// A null target still gets the darkening and the text; only the hand is left out, as it has no
// position to point at.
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

// A line's card leads where its step asks: it opens the line's window (the line is unlocked, a
// locked card only tells its condition) and that window can enter a dungeon (a key is left).
bool CardLeadsIn(const engine::Ref<Code::UI::DungeonItemUI>& card, const Code::UI::DungeonItemData& data) {
    // All conditions must hold together: an unlocked line with 0 keys left gives false, and the
    // step goes on waiting.
    const Code::UI::DungeonItemUI* item = card.Get();
    return item && data.isUnlocked && data.remainingKeyCount > 0 &&
           TutorialStepGate::Answers(item->gameActionButton.Get(), GameAction::Dungeon);
}

}  // namespace

void DungeonsSelectionController::OnCreated() {
    GameStateController<DungeonsSelectionController>::OnCreated();
    stateData = std::make_shared<DungeonsSelectionStateData>();
    // Invoke and TryAgainLater find these operations by string, so the names here must match the
    // ones used further down.
    RegisterOperation("CheckForTutorial", [this] { CheckForTutorial(); });
    RegisterOperation("CheckForHeroUpgradeTutorial", [this] { CheckForHeroUpgradeTutorial(); });
}

void DungeonsSelectionController::SetData(std::shared_ptr<DungeonsSelectionStateData> data) {
    // A null record is ignored and the last one stays in use.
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
    // All frames are hidden before the first sequence is built, so a later frame is not seen at
    // full size while it waits for its turn.
    for (const auto& frame : framesRts)
        if (engine::RectTransform* rect = frame.Get()) rect->GetObject().SetActive(false);
    for (size_t i = 0; i < framesRts.size(); ++i) {
        engine::RectTransform* rect = framesRts[i].Get();
        if (!rect) continue;
        engine::Transform& transform = rect->GetObject().GetTransform();
        // The sequence below has this transform as its target, so this ends one left from an
        // earlier call. Two at once would fight over the scale that is reset next.
        engine::TweenManager::Main().Kill(transform);
        transform.SetLocalScale({0.3f, 0.3f, 0.3f});
        engine::Ref<engine::SceneObject> object(&rect->GetObject());
        // Frame i waits i times 0.15 s, grows from 0.3 to 1.05 and settles at 1: frame 2 appears
        // at 0.3 s and is done at 0.75 s. An unset frame is skipped, but its slot in the timing
        // stays.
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
    if (!tutorial || !stateData) return;
    // A step waits while it would darken the page over a card that cannot lead into a dungeon
    // (every line still locked, or no key left) or over an open window: the tab bar and the
    // back key would be held under it with no way on. It looks again a moment later.
    const bool dungeonStep = !tutorial->IsDungeonCompleted();
    // The hero step is considered only once the dungeon step is completed, so at most one of the
    // two flags is true and the choices below need to test dungeonStep alone.
    const bool heroStep = !dungeonStep && unlocks && unlocks->IsDungeonUnlocked("Heroes") &&
                          !tutorial->IsDungeonHeroCompletedFirstStep();
    if (!dungeonStep && !heroStep) return;
    const bool ready = TutorialStepGate::PageIsFree() &&
                       (dungeonStep ? CardLeadsIn(resourceDungeonItem, stateData->resourceDungeonData)
                                    : CardLeadsIn(heroDungeonItem, stateData->heroDungeonData));
    if (!ready) {
        TutorialStepGate::TryAgainLater(*this, "CheckForTutorial");
        return;
    }
    if (dungeonStep) {
        TutorialLayer::Lift(ObjectOf(resourcesRect), true);
        ShowTutorialStep(ObjectOf(resourcesRect), "Dungeons contain a variety of rewards\nto help you progress!");
    } else {
        TutorialLayer::Lift(ObjectOf(heroesRect), true);
        ShowTutorialStep(ObjectOf(heroesRect), "Hero dungeons contain rewards that\nwill improve your heroes!");
    }
}

// Undoes either step without asking which one was shown, so both cards are dropped and the heroes
// tab loses its highlight as well.
void DungeonsSelectionController::DisableTutorial() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->DeHighlightHeroesTab();
    TutorialLayer::Drop(ObjectOf(resourcesRect));
    TutorialLayer::Drop(ObjectOf(heroesRect));
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
    HideDarken();
}

void DungeonsSelectionController::CheckForHeroUpgradeTutorial() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    // The step belongs between the first and the second hero step. This is tested again at each
    // retry, so a step completed in the meantime ends the waiting.
    if (!tutorial || !tutorial->IsDungeonHeroCompletedFirstStep() || tutorial->IsDungeonHeroCompletedSecondStep()) return;
    // The window that just closed may still be current, or another (a sweep's result) opens in
    // its place: the step waits for the page, and for a heroes tab that leads on.
    if (!TutorialStepGate::PageIsFree() || !TutorialStepGate::HeroesTabLeadsOn()) {
        TutorialStepGate::TryAgainLater(*this, "CheckForHeroUpgradeTutorial");
        return;
    }
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->HighlightHeroesTab();
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("Improve your heroes using\nhero cards!", Code::Core::TutorialTextType::Normal);
    }
}

// Takes down what CheckForHeroUpgradeTutorial put up and, unlike DisableTutorial, also sets the
// tutorial text type back to None. That step lifts no card, so none is dropped here.
void DungeonsSelectionController::DisableTutorialHeroes() {
    HideDarken();
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::Core::IBottomPanel* bar = ui->BottomPanel()) bar->DeHighlightHeroesTab();
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->DisableHand();
}

}  // namespace Code::StateManagement
