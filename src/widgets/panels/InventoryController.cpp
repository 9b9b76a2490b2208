/*
 * Keeps the altar's state as a few flags and an optional card, which the operations below set and
 * the getters in the header report.
 */
#include "src/widgets/panels/InventoryController.h"

namespace Code::UI::Panels {

void InventoryController::SetData(const InventoryData& inventoryData) {
    data = inventoryData;
    // A waiting card goes straight to the show state; without one, the flags and any earlier card
    // stay as they were.
    if (inventoryData.cachedItemData) {
        summonedItem = inventoryData.cachedItemData;
        summonButtonOn = false;
        openPanelButtonOn = true;
    }
}

void InventoryController::ExecuteSummon() {
    // The reset must come first: it clears summoning and turns the button on, and both are then
    // overridden.
    ResetAnimations();
    summoning = true;
    summonButtonOn = false;
}

void InventoryController::ResetAnimations() {
    summoning = false;
    openPanelButtonOn = false;
    summonButtonOn = true;
}

void InventoryController::SetSummonedItemImage(const Code::UI::Items::InventoryItemData& itemData) {
    summonedItem = itemData;
}

void InventoryController::SetSummonedItemColor(engine::Color color) { summonedItemColor = color; }

void InventoryController::DisableShowItem() {
    summonButtonOn = true;
    openPanelButtonOn = false;
}

void InventoryController::EnableAutoSummon() {
    autoSummonActivated = true;
    summonButtonOn = false;
}

void InventoryController::DisableAutoSummon() {
    autoSummonActivated = false;
    summonButtonOn = true;
}

}  // namespace Code::UI::Panels
