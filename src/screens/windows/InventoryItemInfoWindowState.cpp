/*
 * Builds the display record for one equipped card and passes it to the view each time the window
 * is entered. The card arrives as the payload, BuildStateData adds its icon, colours and unit from
 * the game's managers, and the view receives the finished record. SetDependencies has to run
 * before the first record is built, otherwise the card gets neutral colours.
 */
#include "src/screens/windows/InventoryItemInfoWindowState.h"

#include "src/core/Main.h"
#include "src/data/enums/RarityType.h"
#include "src/progression/ItemManager.h"
#include "src/progression/UnitManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/widgets/RarityColors.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::RarityType;

InventoryItemInfoWindowState::InventoryItemInfoWindowState(WindowStateManager& stateManager)
    : CommonWindowState<InventoryItemInfoWindowStateController>(stateManager) {
    Type = WindowStateType::InventoryItemInfo;
}

void InventoryItemInfoWindowState::SetDependencies() {
    projectColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
}

// A null card gives a default record with an empty name. If Main or one of its managers is absent,
// the icon or unit stays empty and the rest is still filled in.
InventoryItemInfoStateData InventoryItemInfoWindowState::BuildStateData(const std::shared_ptr<ItemInstance>& item) const {
    InventoryItemInfoStateData record;
    if (!item) return record;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto& card = record.itemData.inventoryItemData;
    card.itemIcon = main && main->ItemManager() ? main->ItemManager()->GetItemIcon(item->visual) : std::nullopt;
    card.level = item->level;
    card.rarityType = static_cast<RarityType>(item->tier);
    card.rarityColorData = projectColorCollection ? Code::UI::RarityColors::ItemColors(*projectColorCollection, card.rarityType)
                                                  : Code::UI::RarityColors::Neutral();
    card.itemInstance = item;
    record.itemData.itemInstance = item;
    // The flags are fixed because nothing is compared here: the card is already in its slot, so it
    // is neither new nor better.
    record.itemData.isNew = false;
    record.itemData.isEquipped = true;
    record.itemData.isBetterItem = false;
    record.itemData.isCardsEqualStats = true;
    record.itemData.differentUtilityCards = true;
    record.itemData.unitInstance = main && main->UnitManager() ? main->UnitManager()->GetUnitData(item->actionValue) : nullptr;
    record.itemName = item->name;
    return record;
}

void InventoryItemInfoWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // payload must hold exactly this shared_ptr type to be recognised.
    const auto* item = std::any_cast<std::shared_ptr<ItemInstance>>(&data);
    if (InventoryItemInfoWindowStateController* view = WindowController.Get())
        view->SetData(BuildStateData(item ? *item : nullptr));
}

}  // namespace Code::StateManagement
