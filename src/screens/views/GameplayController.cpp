#include "src/screens/views/GameplayController.h"

namespace Code::StateManagement {

void GameplayController::SetData(const GameplayStateData& stateData) {
    data = stateData;
    stageName = stateData.stageName;
    summonText = stateData.summonText;
    SetInventory(stateData.inventoryData);
}

void GameplayController::SetInventory(const InventoryData& inventoryData) {
    inventory = inventoryData;
    if (auto* panel = inventoryController.Get()) panel->SetData(inventoryData);
}

void GameplayController::EnableAutoSummon() {
    if (auto* panel = inventoryController.Get()) panel->EnableAutoSummon();
}

void GameplayController::DisableAutoSummon() {
    if (auto* panel = inventoryController.Get()) panel->DisableAutoSummon();
}

void GameplayController::ShowItem(bool rarityMatched, const InventoryItemData& item, bool anyWindowActive,
                                  const Payload& data) {
    auto* panel = inventoryController.Get();
    if (!panel) return;
    if (rarityMatched && anyWindowActive) panel->SetSummonedItemImage(item);
    else panel->ResetAnimations();
}

}  // namespace Code::StateManagement
