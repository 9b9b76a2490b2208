#pragma once

#include <string>

#include "src/data/collections/ProjectColorCollection.h"
#include "src/screens/CommonGameState.h"
#include "src/screens/states/HeroStateData.h"
#include "src/screens/views/HeroController.h"

namespace Code::Managers {
class CurrencyManager;
class HeroManager;
class UnitManager;
class UnlockManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

// The heroes page: the deck slots, the army's combat power with the deck heroes and one card
// per hero. The hero rules stay with the hero manager; the page calls them and shows the result.
class HeroState : public CommonGameState<HeroController> {
public:
    explicit HeroState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Heroes"; }

    void SetDependencies() override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    // Rebuilds the record and hands it to the view.
    void GenerateStateData();
    const HeroStateData& StateData() const { return heroStateData; }

private:
    // The one-line toast.
    void ShowLine(const std::string& text) const;
    void SayWhyNot(const std::string& text);
    // Why equip-best left the deck as it was.
    std::string EquipBestRefusal() const;
    // Whether upgrade-all would raise any hero.
    bool AnyHeroUpgradeable() const;

    HeroStateData heroStateData;
    Code::Managers::HeroManager* heroManager = nullptr;
    Code::Managers::UnitManager* unitManager = nullptr;
    Code::Managers::UnlockManager* unlockManager = nullptr;
    Code::Managers::CurrencyManager* currencyManager = nullptr;
    Code::Data::GameplayData::ProjectColorCollection projectColorCollection;
};

}  // namespace Code::StateManagement
