/*
 * Fills the name label and the card from the record, skipping a widget that is not set, and only
 * then starts the slide, so the content is in place before the container moves.
 */
#include "src/screens/windows/InventoryItemInfoWindowStateController.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/ItemInfoUI.h"

namespace Code::StateManagement {

void InventoryItemInfoWindowStateController::SetData(const InventoryItemInfoStateData& data) {
    if (engine::Label* name = itemName.Get()) name->SetText(data.itemName);
    if (Code::UI::ItemInfoUI* card = itemInfoUI.Get()) card->SetData(data.itemData);
    SlideInWindow();
}

void InventoryItemInfoWindowStateController::SlideInWindow() { slide.SlideInWindow(Container.Get()); }

}  // namespace Code::StateManagement
