#pragma once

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

    void SetData(const DungeonsSelectionStateData& data);
    void SetTimer();
    void StartEntryAnimation();
    void CheckForTutorial();
    void DisableTutorial();
    void CheckForHeroUpgradeTutorial();
    void DisableTutorialHeroes();

    const DungeonsSelectionStateData& StateData() const { return stateData; }

private:
    DungeonsSelectionStateData stateData;
};

}  // namespace Code::StateManagement
