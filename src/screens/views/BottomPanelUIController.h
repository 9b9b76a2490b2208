#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "src/core/GameStateType.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IBottomPanel.h"
#include "src/progression/CurrencyType.h"

namespace engine {
class Image;
}

namespace Code::UI {

class TabItem;

// The tab bar along the bottom of every page: the battle, dungeon, heroes and talents tabs. It
// locks the tabs whose feature is not yet taken, marks the current page's tab with arrows to its
// neighbours, and lights red dots where a dungeon can be played, a hero raised or a talent bought.
class BottomPanelUIController : public engine::Component,
                                public Code::Core::IBaseEventReceiver,
                                public Code::Core::IBottomPanel {
public:
    using GameStateType = Code::StateManagement::GameStateType;

    engine::Ref<TabItem> skillTab;
    engine::Ref<TabItem> heroTab;
    engine::Ref<TabItem> battleTab;
    engine::Ref<TabItem> talentsTab;
    engine::Ref<TabItem> dungeonTab;
    engine::Ref<engine::Image> rightArrow;
    engine::Ref<engine::Image> leftArrow;
    float tabTransitionDuration = 0.12f;
    float arrowFadeDuration = 0.1f;

    std::map<GameStateType, engine::Ref<TabItem>> TabStates;
    engine::Ref<TabItem> CurrentActiveButton;
    GameStateType currentGameStateType = GameStateType::None;

    BottomPanelUIController() : IBaseEventReceiver(GetLife()) {}

    void OnDisabled() override;
    void OnDestroyed() override;

    void Init() override;
    void SwitchTab(GameStateType page) override;
    void Show() override;
    void Hide() override;
    void HighlightHeroesTab() override;
    void DeHighlightHeroesTab() override;
    void CheckUnlockingTabs() override { RefreshLockStates(); }
    void OnEvent(Code::Core::IEvent& event) override;

    void RefreshNotifications(Code::Data::GameplayData::CurrencyType type, std::pair<int32_t, int32_t> counts);
    void RefreshNotifications();
    void SetInteractableTabs(bool interactable);
    void LockOtherTabs(GameStateType page);
    void RemoveTutorialRestrictions() { RefreshLockStates(); }
    void EnableMetaUpgradeTutorial();
    void DisableMetaUpgradeTutorial();

private:
    void RefreshLockStates();
    void PlaceArrows();

    engine::Sequence arrowSequence;
    uint64_t currencySubscription_ = 0;
    bool initialised_ = false;
};

}  // namespace Code::UI
