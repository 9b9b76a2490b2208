#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/ItemInfoStateData.h"
#include "src/screens/windows/WindowSlideIn.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class WindowActionButton;
}

namespace Code::UI {

class ItemInfoUI;

// The view of the new-item window: the summoned card with its Equip button, sliding in from
// below; it spotlights Equip for the first melee buff card.
class ItemInfoWindowStateController : public Code::StateManagement::BaseWindowStateController {
public:
    engine::Ref<ItemInfoUI> itemInfoUI;
    engine::Ref<Code::StateManagement::WindowActionButton> equipButton;
    engine::Ref<engine::SceneObject> equipButtonObject;
    engine::Ref<engine::SceneObject> newItemObject;
    engine::Ref<engine::Label> windowHeader;
    engine::Ref<engine::RectTransform> Container;

    void OnInitialized() override;
    void SetData(std::shared_ptr<Code::StateManagement::ItemInfoStateData> data);
    virtual void SlideInWindow();
    void CheckTutorial();

private:
    void CheckEquipTutorials();

    std::shared_ptr<Code::StateManagement::ItemInfoStateData> stateData;
    WindowSlideIn slide;
};

}  // namespace Code::UI
