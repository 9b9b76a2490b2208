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
    // The cells of what a sweep pays (the last cleared dungeon's kept reward) and their caption;
    // hidden while there is nothing to sweep.
    engine::Ref<engine::SceneObject> sweepRewardItemParent;
    engine::Ref<engine::SceneObject> sweepRewardCaption;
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
    void FillRewards(engine::SceneObject* parent, const Code::Data::GameplayData::RewardPack* pack);
    // The line shown by the last SetData.
    Code::Data::GameplayData::DungeonType shownLine{};
};

}  // namespace Code::StateManagement
