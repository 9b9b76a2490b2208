#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/DungeonInfoStateData.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {

class WindowActionButton;

// The view of the dungeon info window: the line's next dungeon, its keys and its reward cells,
// with the sweep and enter buttons bound to what the keys allow.
class DungeonInfoWindowController : public BaseWindowStateController {
public:
    std::string rewardItemTemplate;
    engine::Ref<engine::SceneObject> rewardItemParent;
    engine::Ref<engine::Label> dungeonName;
    engine::Ref<engine::Image> dungeonBG;
    engine::Ref<engine::Image> dungeonKeyImage;
    engine::Ref<engine::Label> dungeonRequirements;
    engine::Ref<WindowActionButton> sweepButton;
    engine::Ref<WindowActionButton> openButton;
    engine::Ref<engine::RectTransform> enterButtonRect;

    void OnInitialized() override;
    void SetData(const DungeonInfoStateData& data);
    void CheckTutorials();
    void EnableEnterButtonTutorial();
    void DisableTutorial();

private:
    // The line shown by the last SetData.
    Code::Data::GameplayData::DungeonType shownLine{};
};

}  // namespace Code::StateManagement
