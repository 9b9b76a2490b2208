/*
 * Tells whether a tutorial step can go ahead right now, judged from the live pages, windows and
 * buttons. Each question is answered afresh from the running singletons, with checks for absent
 * objects along the way. PageIsFree builds on CardUndecided, and HeroesTabLeadsOn on the button
 * check in Answers; TryAgainLater schedules another attempt for a caller that cannot proceed.
 */
#include "src/screens/TutorialStepGate.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "src/core/Main.h"
#include "src/progression/ItemManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/BottomPanelUIController.h"
#include "src/screens/views/TabItem.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/InventoryController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WindowActionButton.h"

namespace Code::StateManagement {

namespace {

// The summoning panel while the main page is shown, else nullptr.
Code::UI::Panels::InventoryController* AltarPanel() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main || !main->GameStateManager) return nullptr;
    auto* page = dynamic_cast<GameplayState*>(main->GameStateManager->CurrentState);
    // A page becomes current before its scene has loaded, so the view is used only once the entry
    // has run.
    GameplayController* view = page && page->IsEntered() ? page->Controller.Get() : nullptr;
    return view ? view->inventoryController.Get() : nullptr;
}

bool Shown(const engine::SceneObject* object) { return object && object->IsActiveInHierarchy(); }

}  // namespace

// Without the panel the answer is false, even if the item manager holds a cached item. With it, a
// cached item counts as undecided although the panel itself is idle.
bool TutorialStepGate::CardUndecided() {
    Code::UI::Panels::InventoryController* panel = AltarPanel();
    if (!panel) return false;
    if (panel->IsSummoning() || panel->IsItemWaiting() || panel->IsItemShowPending()) return true;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main && main->ItemManager() && main->ItemManager()->GetCachedItem() != nullptr;
}

// A current window, an open debug menu or an undecided card each make the page busy. A missing
// window machine or interface root does not block, but a missing Main does.
bool TutorialStepGate::PageIsFree() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return false;
    if (main->WindowStateManager && main->WindowStateManager->CurrentState) return false;
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::DebugTools::DebugMenu* menu = ui->debugMenu.Get(); menu && menu->IsOpen()) return false;
    return !CardUndecided();
}

bool TutorialStepGate::Pressable(const engine::SceneObject* object) { return Shown(object); }

// A visible, interactable button bound to a different action still gives false.
bool TutorialStepGate::Answers(const GameActionButton* button, GameAction asked) {
    return button && Shown(&button->GetObject()) && button->IsInteractable() && button->ClickAction() == asked;
}

bool TutorialStepGate::Answers(const WindowActionButton* button, WindowAction asked) {
    return button && Shown(&button->GetObject()) && button->IsInteractable() && button->ClickAction() == asked;
}

// Follows the chain from interface root to bar, hero tab and button; a break at any link, or a bar
// of another class, gives false.
bool TutorialStepGate::HeroesTabLeadsOn() {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    auto* bar = ui ? dynamic_cast<Code::UI::BottomPanelUIController*>(ui->BottomPanelComponent.Get()) : nullptr;
    Code::UI::TabItem* tab = bar ? bar->heroTab.Get() : nullptr;
    return tab && Answers(tab->gameActionButton.Get(), GameAction::Hero);
}

void TutorialStepGate::TryAgainLater(engine::Component& owner, const std::string& operation) {
    // Cancelling first keeps repeated requests from piling up: asking twice leaves one retry,
    // timed from the second request.
    owner.CancelInvoke(operation);
    owner.Invoke(operation, RetrySeconds);
}

}  // namespace Code::StateManagement
