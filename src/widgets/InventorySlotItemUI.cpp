/*
 * Draws one equipment slot from its record by switching child objects on and off and tinting the
 * background. The slot type decides which parts show; an equipped card also fills the nested item
 * card and gives the info button its click data. The two tints are loaded on creation, so
 * OnCreated has to run before SetData for the project's colours to appear.
 */
#include "src/widgets/InventorySlotItemUI.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InventoryItemUI.h"

namespace Code::UI {

using Items::SlotType;

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void InventorySlotItemUI::OnCreated() {
    projectColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
    lockedColor = projectColorCollection.lockedSlotColor;
    unlockedColor = projectColorCollection.unlockedSlotColor;
}

void InventorySlotItemUI::Tint(engine::Color color) {
    if (engine::Image* bg = bgImage.Get()) bg->color = color;
    if (engine::Image* icon = bgIconImage.Get()) icon->color = color;
}

// Can be called again with any slot type: the two locked objects are hidden first, and each case
// sets the remaining parts itself, so nothing lingers from the previous type.
void InventorySlotItemUI::SetData(const Items::InventorySlotItemData& slot) {
    Show(lockedIconObject, false);
    Show(lockedObject, false);
    switch (slot.slotType) {
        case SlotType::Locked:
            Show(inventoryObject, false);
            Show(unlockTextObject, false);
            Tint(lockedColor);
            break;
        case SlotType::NextUnlocked:
            Show(inventoryObject, false);
            // Turns back on what was hidden above; of the four types, only this one shows the
            // locked object and the condition text.
            Show(lockedObject, true);
            Show(unlockTextObject, true);
            Tint(lockedColor);
            if (engine::Label* text = lockedText.Get()) text->SetText(slot.unlockText);
            break;
        case SlotType::Inventory: {
            Show(inventoryObject, true);
            Show(unlockTextObject, false);
            Tint(unlockedColor);
            InventoryItemUI* view = inventoryItemUI.Get();
            // Guards the dereference of the optional card below.
            if (!view || !slot.inventoryItemData) break;
            view->SetData(*slot.inventoryItemData);
            // Stays empty when the card has no icon; the click is registered all the same.
            engine::Ref<engine::Component> iconRect;
            if (engine::Image* icon = view->GetItemIcon()) iconRect = engine::Ref<engine::Component>(&icon->GetRectTransform());
            // Registered on each fill, so that a press sends the card now in the slot, paired with
            // the rectangle of its icon.
            if (auto* button = inventoryItemInfoButton.Get())
                button->RegisterClick(Code::StateManagement::GameAction::InventoryItemInfo,
                                      std::make_pair(slot.inventoryItemData->itemInstance, iconRect),
                                      Code::Data::GameplayData::SoundClipType::Btn_Click);
            break;
        }
        // Looks like Locked except for the tint, which marks the slot as unlocked.
        case SlotType::Empty:
            Show(inventoryObject, false);
            Show(unlockTextObject, false);
            Tint(unlockedColor);
            break;
    }
}

}  // namespace Code::UI
