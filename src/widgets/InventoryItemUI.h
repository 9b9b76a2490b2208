#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/InventoryItemData.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace Code::UI {

// The small item card: icon, rarity background, frame and level. Used in the slots, as the
// summoned card on the altar and inside the item windows' card.
class InventoryItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> bgColor;
    engine::Ref<engine::Image> frameColor;
    engine::Ref<engine::Label> levelText;

    // Fills the parts; which of them are shown is left as it was.
    void SetData(const Items::InventoryItemData& data);
    void SetInventoryItemDefaultState();
    // The look of a card in flight on the altar: the icon alone.
    void SetInventoryItemSummonedState();

    engine::RectTransform& GetRectTransform();
    engine::Image* GetItemIcon() const { return itemIcon.Get(); }
    engine::Transform* GetNewItemIconTransform() const;

private:
    void ShowFrame(bool shown);
};

}  // namespace Code::UI
