/*
 * Fills one item card from a view record. SetData is the entry point: it hands the inner record to
 * the item view, switches the marks, writes name and rarity, and takes the power text from
 * CombatPowerLine. That function reads nothing but the record, so it can be used without a card. A
 * widget whose reference is empty is skipped, so a card may leave parts out.
 */
#include "src/widgets/ItemInfoUI.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Label.h"
#include "src/core/TextHelper.h"
#include "src/core/TextPrettifier.h"
#include "src/data/enums/ActionType.h"
#include "src/data/enums/RarityType.h"
#include "src/widgets/InventoryItemUI.h"

namespace Code::UI {

using Code::Core::TextPrettifier;
using Code::Data::GameplayData::ActionType;
using Code::Data::GameplayData::RarityType;

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

std::string ItemInfoUI::CombatPowerLine(const Items::ItemInfoData& data) {
    const auto* item = data.itemInstance.get();
    if (!item) return {};
    if (data.unitInstance) {
        // A card with a unit shows its power for that unit, while a card without one is asked with
        // a null unit and shown as a percentage.
        const float cp = item->GetCombatPower(data.unitInstance.get());
        std::string line = "<sprite name=\"CP\"> " + TextPrettifier::Prettify(cp, false);
        // Added under the same condition that makes SetData show an arrow for a card with a unit.
        if (!data.differentUtilityCards && !data.isCardsEqualStats) line += " ";
        return line;
    }
    const float cp = item->GetCombatPower(nullptr);
    std::string line = " +" + TextPrettifier::Prettify(cp, true) + "% " +
                       Code::Core::TextHelper::SplitCamelCase(item->description) + " ";
    if (item->actionType == ActionType::Gem) {
        // Rounded up: a modifier of 1.2 reads "+2 Units", 0.3 reads "+1 Unit", and 0 or less adds
        // no second line.
        const int n = static_cast<int>(std::ceil(item->statModifier));
        if (n >= 1) line += " \n +" + std::to_string(n) + (n > 1 ? " Units" : " Unit");
    }
    return line;
}

void ItemInfoUI::SetData(const Items::ItemInfoData& data) {
    if (InventoryItemUI* view = inventoryItemUI.Get()) view->SetData(data.inventoryItemData);
    Show(equippedObject, data.isEquipped);
    Show(newObject, data.isNew);
    const auto* item = data.itemInstance.get();
    if (engine::Label* name = itemNameText.Get()) name->SetText(item ? item->name : std::string());
    if (engine::Label* rarity = itemRarityText.Get()) {
        rarity->SetText(item ? engine::EnumToName(static_cast<RarityType>(item->tier)) : std::string());
        rarity->color = data.inventoryItemData.rarityColorData.frameColor;
    }
    if (engine::Label* cp = itemCPText.Get()) cp->SetText(CombatPowerLine(data));
    bool arrows = false;
    // Without a unit, differentUtilityCards is ignored and equal power alone hides the arrows.
    if (data.unitInstance) arrows = !data.differentUtilityCards && !data.isCardsEqualStats;
    else arrows = !data.isCardsEqualStats;
    Show(upperArrowObject, arrows && data.isBetterItem);
    Show(lowerArrowObject, arrows && !data.isBetterItem);
}

}  // namespace Code::UI
