#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/screens/GameStateController.h"
#include "src/screens/states/HeroStateData.h"

namespace engine {
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::UI {
class UnitCardItemUI;
}

namespace Code::StateManagement {

class GameActionButton;

// The view of the heroes page: the four deck cards, the combat power, one card per hero made
// from a template the first time, the equip-best and upgrade-all buttons, the cards' entry
// animation once per visit and the page's two tutorial steps.
class HeroController : public GameStateController<HeroController> {
public:
    std::vector<engine::Ref<Code::UI::UnitCardItemUI>> deckCards;
    engine::Ref<engine::Label> combatPower;
    std::string heroCardTemplate;
    engine::Ref<engine::Transform> heroCardParent;
    std::vector<engine::Ref<Code::UI::UnitCardItemUI>> heroCards;
    engine::Ref<GameActionButton> equipBestButton;
    engine::Ref<GameActionButton> upgradeAllButton;
    engine::Ref<engine::SceneObject> upgradeAllButtonObject;
    // Where the page's floating lines show (the toast's anchored position), clear of the
    // buttons whose refusals they tell; unset, they show at the toast's own place.
    std::optional<engine::Vector2> infoLinePosition;
    // The way back to the main screen.
    bool hasPlayedHeroCardsEntryAnimation = false;

    void OnCreated() override;

    void SetData(const HeroStateData& heroStateData);
    // Refills everything from the last record without a tutorial check.
    void UpdateState();
    void CheckTutorial();
    void DisableTutorial();

    const HeroStateData& StateData() const { return stateData; }
    // Which tutorial step is up: 0 none, 1 the first hero card, 2 the upgrade-all button.
    int TutorialStep() const { return tutorialStep; }

private:
    void Fill(const HeroStateData& data);
    void PlayEntryAnimation();

    HeroStateData stateData;
    int tutorialStep = 0;
    engine::Ref<engine::SceneObject> spotlit;
};

}  // namespace Code::StateManagement
