#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/widgets/items/InventorySlotItemData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}

namespace Code::UI {

class InventoryItemUI;

// One equipment slot under the altar: locked, next to unlock with its condition, empty, or the
// equipped card, which opens the equipped-item window when pressed.
class InventorySlotItemUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::SceneObject> inventoryObject;
    engine::Ref<engine::SceneObject> lockedIconObject;
    engine::Ref<engine::SceneObject> unlockTextObject;
    engine::Ref<engine::Label> lockedText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgIconImage;
    engine::Ref<InventoryItemUI> inventoryItemUI;
    engine::Ref<Code::StateManagement::GameActionButton> inventoryItemInfoButton;

    void OnCreated() override;
    void SetData(const Items::InventorySlotItemData& inventorySlotItemData);

private:
    void Tint(engine::Color color);

    engine::Color lockedColor;
    engine::Color unlockedColor;
    Code::Data::GameplayData::ProjectColorCollection projectColorCollection;
};

}  // namespace Code::UI
