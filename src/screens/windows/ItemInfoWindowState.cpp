/*
 * Handles a new card that has nothing to be compared with: entering passes the record to the view,
 * and Equip announces the card and closes the window. Closing any other way leaves itemHandled
 * false, so OnExit adds no unlock and reports the card as not handled. Unlike in the compare
 * window, Equip is final here.
 */
#include "src/screens/windows/ItemInfoWindowState.h"

#include "engine/motion/Tweens.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/ItemType.h"
#include "src/progression/ItemManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowCloseMarker.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/ItemWindowTutorial.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ItemType;

ItemInfoWindowState::ItemInfoWindowState(WindowStateManager& stateManager)
    : CommonWindowState<Code::UI::ItemInfoWindowStateController>(stateManager) {
    Type = WindowStateType::ItemInfo;
}

void ItemInfoWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    itemHandled = false;
    const auto* record = std::any_cast<std::shared_ptr<ItemInfoStateData>>(&data);
    // A payload of another type leaves the record null, and Equip is then ignored.
    stateData = record ? *record : nullptr;
    if (auto* view = WindowController.Get()) {
        view->SetData(stateData);
        view->CheckTutorial();
    }
}

void ItemInfoWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    if (action != WindowAction::Equip || !stateData) return;
    itemHandled = true;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    // A copy of the shared pointer, so the card stays alive through the event and the close even
    // if the record is replaced meanwhile.
    auto item = stateData->newItemData.itemInstance;
    // Only a MeleeBuff card completes this tutorial step, and only while the step is still open;
    // other cards are equipped without touching the tutorial.
    if (auto* tutorial = main->TutorialManager();
        tutorial && !tutorial->IsMeleeBuffSummon() && item && item->type == ItemType::MeleeBuff) {
        tutorial->CompleteMeleeBuffSummonTutorial();
        Code::UI::ItemWindowTutorial::End(false);
    }
    if (auto* items = main->ItemManager()) items->ClearCachedItem();
    if (item && main->EventBus) main->EventBus->Raise(Code::Events::OnItemEquipped(item->type, item));
    // The inventory update comes shortly after the equip event, by which time this window may be
    // gone. The callback therefore captures nothing and looks up Main again when it runs.
    engine::Tweens::DelayedCall(0.1f, [] {
        if (Code::Core::Main* game = Code::Core::Main::Instance.Get(); game && game->GameStateManager)
            game->GameStateManager->HandleGameAction(GameAction::UpdateInventory);
    }, true);
    StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
}

void ItemInfoWindowState::OnExit(BaseWindowState* nextState, const Payload& data) {
    CommonWindowState::OnExit(nextState, data);
    // With the marker as payload, neither the unlock nor the closing event follows, even if the
    // card was equipped.
    if (std::any_cast<WindowCloseMarker>(&data)) return;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    // Only an equipped card is unlocked; one that was left waiting is not.
    if (itemHandled && stateData && stateData->newItemData.itemInstance)
        if (auto* items = main->ItemManager()) items->AddItemUnlock(*stateData->newItemData.itemInstance);
    if (main->EventBus) main->EventBus->Raise(Code::Events::OnItemInfoWindowClosed(itemHandled));
}

}  // namespace Code::StateManagement
