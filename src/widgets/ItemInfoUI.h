#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/ItemInfoData.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

class InventoryItemUI;

// One item card of the item windows: the item view, its name and rarity, the combat-power
// line and the equipped, new and better/worse marks.
class ItemInfoUI : public engine::Component {
public:
    engine::Ref<InventoryItemUI> inventoryItemUI;
    engine::Ref<engine::SceneObject> equippedObject;
    engine::Ref<engine::SceneObject> newObject;
    engine::Ref<engine::Label> itemNameText;
    engine::Ref<engine::Label> itemRarityText;
    engine::Ref<engine::Label> itemCPText;
    engine::Ref<engine::SceneObject> itemCPObject;
    engine::Ref<engine::SceneObject> upperArrowObject;
    engine::Ref<engine::SceneObject> lowerArrowObject;

    void SetData(const Items::ItemInfoData& data);
    InventoryItemUI* GetInventoryItemUI() const { return inventoryItemUI.Get(); }

    // The combat-power line of a card (the text SetData writes).
    static std::string CombatPowerLine(const Items::ItemInfoData& data);
};

}  // namespace Code::UI
