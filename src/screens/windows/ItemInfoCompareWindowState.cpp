/*
 * Runs the choice between two cards on a record it shares with the view. Sell pays for the lower
 * card and closes the window, while Equip swaps the two halves of the record and keeps the window
 * open, so it can be pressed again. OnExit then reports the outcome from itemHandled, which Sell
 * sets and Equip leaves alone, because after a swap the old card is still waiting for a decision.
 */
#include "src/screens/windows/ItemInfoCompareWindowState.h"

#include <utility>

#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/RewardType.h"
#include "src/data/instances/Reward.h"
#include "src/data/instances/RewardPack.h"
#include "src/progression/ItemManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowCloseMarker.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::RewardType;

ItemInfoCompareWindowState::ItemInfoCompareWindowState(WindowStateManager& stateManager)
    : CommonWindowState<Code::UI::ItemInfoCompareWindowStateController>(stateManager) {
    Type = WindowStateType::ItemInfoCompare;
}

void ItemInfoCompareWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    // The state can be entered more than once, so the outcome of the previous visit is cleared
    // before anything can read it.
    itemHandled = false;
    const auto* record = std::any_cast<std::shared_ptr<ItemInfoCompareStateData>>(&data);
    stateData = record ? *record : nullptr;
    auto* view = WindowController.Get();
    if (!view) return;
    view->SetData(stateData);
    // Raised after SetData, so listeners receive a view that already shows both cards.
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus && stateData)
        main->EventBus->Raise(Code::Events::OnItemInfoWindowOpened(view->newItemInfoUI,
                                                                   engine::Ref<Code::UI::ItemInfoCompareWindowStateController>(view),
                                                                   {}, stateData->delayEnabled));
    view->CheckTutorial();
}

void ItemInfoCompareWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    // Sell and Equip dereference the record without checking it, so this guard has to stay in
    // front of them.
    if (!stateData) return;
    if (action == WindowAction::Sell) Sell();
    else if (action == WindowAction::Equip) Equip();
}

void ItemInfoCompareWindowState::Sell() {
    // Set before the window closes, since OnExit reads it to decide on the unlocks and on what the
    // closing event reports.
    itemHandled = true;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    if (auto* tutorial = main->TutorialManager(); tutorial && !tutorial->IsSellCompleted()) {
        tutorial->CompleteSellTutorial();
        Code::UI::ItemWindowTutorial::End(true);
    }
    if (auto* items = main->ItemManager()) items->ClearCachedItem();
    const auto& card = stateData->lowerItemData.itemInstance;
    Code::Data::GameplayData::RewardPack pack;
    const std::string icon = main->RewardManager() ? main->RewardManager()->GetRewardIcon("Coins").value_or("") : "";
    // With no lower card the pack still holds one coin reward, of value 0.
    pack.AddReward(RewardType::Coins,
                   std::make_shared<Code::Data::GameplayData::Reward>(card ? card->sellValue : 0, icon));
    Code::Managers::SoundManager::OnPlaySound.Publish(Code::Data::GameplayData::SoundClipType::Sell, std::nullopt);
    engine::RectTransform* from = WindowController ? WindowController->SellButtonRect() : nullptr;
    Code::UI::CurrencyPanelController* panel = nullptr;
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) panel = ui->currencyPanel.Get();
    // The pack goes to the panel or, without one, to the reward manager, never to both. It is a
    // local object, so the pointer is valid only until Sell returns.
    if (panel) panel->SpawnRewardsFromWindow(from, &pack);
    else if (main->RewardManager()) main->RewardManager()->ApplyRewards(&pack);
    if (main->GameStateManager) main->GameStateManager->HandleGameAction(GameAction::UpdateInventory);
    // The cast gives the null pointer the state type, which a bare nullptr would not carry into
    // overload resolution.
    StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
}

void ItemInfoCompareWindowState::Equip() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    if (auto* tutorial = main->TutorialManager(); tutorial && !tutorial->IsEquipCompleted()) {
        tutorial->CompleteEquipTutorial();
        Code::UI::ItemWindowTutorial::End(true);
    }
    // This is a reference into the record, not a copy. After the swap below it names the old card,
    // so the equip event must be raised first.
    const auto& card = stateData->lowerItemData.itemInstance;
    if (card && main->EventBus) main->EventBus->Raise(Code::Events::OnItemEquipped(card->type, card));
    // With new card A below and equipped card B above, this leaves B below and A above. B is then
    // saved as the waiting card, and a second Equip would swap them back. Whole halves move, flags
    // included, which is why isEquipped is set again on both.
    std::swap(stateData->lowerItemData, stateData->upperItemData);
    // The slot may have been empty, in which case there is no old card to save.
    if (stateData->lowerItemData.itemInstance)
        if (auto* items = main->ItemManager()) items->SaveItem(*stateData->lowerItemData.itemInstance);
    stateData->lowerItemData.isEquipped = false;
    stateData->upperItemData.isEquipped = true;
    if (auto* view = WindowController.Get()) {
        // Besides redrawing the cards, this registers the buttons again with the new lower card.
        // CheckTutorial follows because finishing the equip step can make the sell step due.
        view->SetData(stateData);
        view->PlaySwapFeedback();
        view->CheckTutorial();
    }
}

void ItemInfoCompareWindowState::OnExit(BaseWindowState* nextState, const Payload& data) {
    CommonWindowState::OnExit(nextState, data);
    // An exit that carries the marker skips both the unlocks and the closing event.
    if (std::any_cast<WindowCloseMarker>(&data)) return;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    if (itemHandled && stateData) {
        if (auto* items = main->ItemManager()) {
            // Both cards count as unlocked once the choice is final, whichever of them was sold.
            if (stateData->lowerItemData.itemInstance) items->AddItemUnlock(*stateData->lowerItemData.itemInstance);
            if (stateData->upperItemData.itemInstance) items->AddItemUnlock(*stateData->upperItemData.itemInstance);
        }
        if (main->GameStateManager) main->GameStateManager->HandleGameAction(GameAction::UpdateInventory);
    }
    // Reports false when the player closes without selling, even if cards were swapped before.
    if (main->EventBus) main->EventBus->Raise(Code::Events::OnItemInfoWindowClosed(itemHandled));
}

}  // namespace Code::StateManagement
