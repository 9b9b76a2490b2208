#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace Code::UI {
class ItemInfoUI;
}
namespace Code::Core {
class UIHelper;
}

namespace Code::StateManagement {

class BaseWindowStateController;
class GameplayController;

// The placeholder interface of the main screen, laid out in code: the main screen view with
// its summoning panel and slots, the widgets the interface root carries (currency panel, toast,
// combat-power line, tutorial hand) and the templates of the item windows and flying icons.
class MainScreenLayout {
public:
    static constexpr const char* kCoinIcon = "UI/Icons/Coin";
    static constexpr const char* kSoulIcon = "UI/Icons/Soul";
    static constexpr const char* kTalentTokenIcon = "UI/Icons/TalentToken";
    static constexpr const char* kWorldCoin = "Prefabs/RewardCoin";
    static constexpr const char* kRedDot = "UI/Badges/RedDot";

    // The item windows and the flying icons; paths that already have a template keep it.
    static void RegisterTemplates();
    // The interface root's widgets, under its canvases.
    static void BuildInterfaceWidgets(Code::Core::UIHelper& ui);
    // The main screen view of the scene "Gameplay" with everything it refers to.
    static GameplayController* BuildMainScreen();

    // The card of the item windows: the item card with name, rarity, combat power and marks.
    static Code::UI::ItemInfoUI& InfoCard(engine::SceneObject* parent, engine::Vector2 position);
};

}  // namespace Code::StateManagement
