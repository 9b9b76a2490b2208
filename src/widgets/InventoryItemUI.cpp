/*
 * Fills an item card and switches between its two looks. Content and visibility are separate:
 * SetData writes the sprite, colours and level, while the state methods turn the parts' objects on
 * or off. A card last shown in the summoned look therefore needs the default state set again
 * before its frame and level reappear.
 */
#include "src/widgets/InventoryItemUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void InventoryItemUI::SetData(const Items::InventoryItemData& data) {
    if (engine::Image* icon = itemIcon.Get()) icon->sprite = data.itemIcon.value_or("");
    if (engine::Image* bg = bgColor.Get()) bg->color = data.rarityColorData.backgroundColor;
    if (engine::Image* frame = frameColor.Get()) frame->color = data.rarityColorData.frameColor;
    // Level 12 reads "lv.12".
    if (engine::Label* level = levelText.Get()) level->SetText("lv." + std::to_string(data.level));
}

// Switches background, frame and level together, leaving the icon to the callers.
void InventoryItemUI::ShowFrame(bool shown) {
    if (engine::Image* bg = bgColor.Get()) bg->GetObject().SetActive(shown);
    if (engine::Image* frame = frameColor.Get()) frame->GetObject().SetActive(shown);
    if (engine::Label* level = levelText.Get()) level->GetObject().SetActive(shown);
}

void InventoryItemUI::SetInventoryItemDefaultState() {
    if (engine::Image* icon = itemIcon.Get()) icon->GetObject().SetActive(true);
    ShowFrame(true);
}

void InventoryItemUI::SetInventoryItemSummonedState() {
    if (engine::Image* icon = itemIcon.Get()) icon->GetObject().SetActive(true);
    ShowFrame(false);
}

engine::RectTransform& InventoryItemUI::GetRectTransform() { return engine::RectOf(GetObject()); }

// Gives null when the card has no icon, so callers have to check the result.
engine::Transform* InventoryItemUI::GetNewItemIconTransform() const {
    engine::Image* icon = itemIcon.Get();
    return icon ? &icon->GetTransform() : nullptr;
}

}  // namespace Code::UI
