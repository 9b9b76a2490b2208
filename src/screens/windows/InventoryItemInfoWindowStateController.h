#pragma once

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/InventoryItemInfoStateData.h"
#include "src/screens/windows/WindowSlideIn.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Code::UI {
class ItemInfoUI;
}

namespace Code::StateManagement {

// The view of the equipped-item window: the card in a slot, read only, sliding in from below.
class InventoryItemInfoWindowStateController : public BaseWindowStateController {
public:
    engine::Ref<engine::Label> itemName;
    engine::Ref<Code::UI::ItemInfoUI> itemInfoUI;
    engine::Ref<engine::RectTransform> Container;

    void SetData(const InventoryItemInfoStateData& data);
    void SlideInWindow();

private:
    Code::UI::WindowSlideIn slide;
};

}  // namespace Code::StateManagement
