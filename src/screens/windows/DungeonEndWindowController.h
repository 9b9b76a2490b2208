#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/DungeonEndData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {

class WindowActionButton;

// The view of the dungeon end window: the win layout with the paid reward or the loss
// layout, and the continue, try-again and upgrade buttons.
class DungeonEndWindowController : public BaseWindowStateController {
public:
    engine::Ref<engine::SceneObject> PanelWin;
    engine::Ref<engine::SceneObject> PanelLose;
    engine::Ref<engine::Image> WinBg;
    engine::Ref<engine::Image> LoseBg;
    engine::Ref<engine::Label> dungeonText;
    engine::Ref<engine::Label> TxtUpgrade;
    std::string rewardItemTemplate;
    engine::Ref<engine::SceneObject> rewardItemParent;
    std::vector<engine::Ref<WindowActionButton>> ContinueButtons;
    engine::Ref<WindowActionButton> BtnTryAgain;
    engine::Ref<WindowActionButton> BtnUpgrade;

    void SetData(const DungeonEndStateData& data);
};

}  // namespace Code::StateManagement
