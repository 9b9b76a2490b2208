#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "src/screens/GameStateController.h"
#include "src/screens/states/DungeonsSelectionStateData.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Code::UI {
class DungeonItemUI;
}

namespace Code::StateManagement {

// The view of the dungeon selection page: the three dungeon cards with their entry animation,
// the key refill timer and the page's two tutorial steps.
class DungeonsSelectionController : public GameStateController<DungeonsSelectionController> {
public:
    engine::Ref<engine::Label> timerText;
    engine::Ref<Code::UI::DungeonItemUI> resourceDungeonItem;
    engine::Ref<Code::UI::DungeonItemUI> heroDungeonItem;
    engine::Ref<Code::UI::DungeonItemUI> talentDungeonItem;
    std::vector<engine::Ref<engine::RectTransform>> framesRts;
    engine::Ref<engine::RectTransform> resourcesRect;
    engine::Ref<engine::RectTransform> heroesRect;

    void OnCreated() override;

    // Fills the cards from the page's record, which the view keeps for the timer.
    void SetData(std::shared_ptr<DungeonsSelectionStateData> data);
    void SetTimer();
    void StartEntryAnimation();
    void CheckForTutorial();
    void DisableTutorial();
    void CheckForHeroUpgradeTutorial();
    void DisableTutorialHeroes();

private:
    std::shared_ptr<DungeonsSelectionStateData> stateData;
};

}  // namespace Code::StateManagement
