#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/screens/debug/DebugMenuPageType.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}
namespace Code::DebugTools {

class DebugButton;
class GUIFPSCounter;

// The developer overlay: a debug button that opens a panel with five tabs of cheat buttons, the
// game-speed buttons, the clocks, the altar's tier chances, a frame-rate counter and the version.
// It is offered only when the remote setting "EnableDebug" is on; otherwise nothing of it is
// shown and no tab or page is made.
class DebugMenu : public engine::Component {
public:
    static constexpr const char* EnableDebugKey = "EnableDebug";

    // Scene set-up.
    std::string buttonTabTemplate;
    std::string buttonTemplate;
    engine::Ref<engine::RectTransform> tabsParent;
    engine::Ref<engine::RectTransform> pageParent;
    engine::Ref<engine::SceneObject> debugPanel;
    engine::Ref<engine::Label> gameTimeText;
    engine::Ref<engine::Label> tierChancesText;
    engine::Ref<Code::StateManagement::GameActionButton> debugButton;
    engine::Ref<Code::DebugTools::GUIFPSCounter> FpsCounter;
    engine::Ref<engine::Label> AppVersion;
    std::vector<engine::Ref<engine::SceneObject>> persistentDebugElements;
    engine::Ref<DebugButton> speedIncreaseButton;
    engine::Ref<DebugButton> speedDecreaseButton;
    engine::Ref<DebugButton> tiersButton;
    // The menu's own canvas. While the panel is open it is drawn above the windows and the
    // tutorial steps and takes the presses before them, so that an announcement or a lesson
    // that starts meanwhile neither covers the menu nor holds its buttons back.
    engine::Ref<engine::Canvas> overlayCanvas;
    static constexpr const char* OpenSortingLayer = "TutorialHand";
    static constexpr int OpenSortingOrder = 500;

    // Built on the first frame when the menu is offered.
    std::map<std::string, engine::Ref<DebugButton>> createdButtons;
    std::map<DebugMenuPageType, std::unique_ptr<DebugMenuPage>> pages;
    std::vector<std::pair<std::string, DebugMenuPageType>> tabsData;
    DebugMenuPageType currentTab = DebugMenuPageType::None;

    bool IsOffered() const { return offered_; }
    bool IsOpen() const;

    // Opens the panel (the game speed goes to 0 and the Main page shows) or closes it (the
    // game returns to its base speed).
    void ToggleDebugMenu();
    void OpenTab(DebugMenuPageType type);
    void OpenMainTab() { OpenTab(DebugMenuPageType::Main); }
    void OpenCurrenciesTab() { OpenTab(DebugMenuPageType::Currencies); }
    void OpenRewardsTab() { OpenTab(DebugMenuPageType::Rewards); }
    void OpenUnlockTab() { OpenTab(DebugMenuPageType::Unlock); }
    void OpenGameplayTab() { OpenTab(DebugMenuPageType::Gameplay); }
    // Half a step of game speed up or down; never below 0.
    void IncreaseGameSpeed();
    void DecreaseGameSpeed();
    void ToggleTierMenu();
    DebugMenuPage* Page(DebugMenuPageType type) const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void BuildTabs();
    void BuildPages();
    void SetPersistentShown(bool shown);
    void RaiseOverlay(bool raised);

    bool offered_ = false;
};

}  // namespace Code::DebugTools
