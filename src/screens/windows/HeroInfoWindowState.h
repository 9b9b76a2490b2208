#pragma once

#include <string>

#include "src/data/enums/UnitType.h"
#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/HeroInfoWindowInitialisationData.h"
#include "src/screens/windows/HeroInfoWindowStateController.h"
#include "src/widgets/items/UnitCardItemData.h"

namespace Code::Managers {
class HeroManager;
class UnitManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

// The window of one hero, opened from its card on the heroes page: upgrade (or evolve) it with
// its own cards, and put it into the deck or take it out. The rules stay the hero manager's.
class HeroInfoWindowState : public CommonWindowState<HeroInfoWindowStateController> {
public:
    explicit HeroInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_HeroInfoWindow"; }

    void SetDependencies() override;
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;

    // Rebuilds the record from the managers and refills the view.
    void InitState();
    const HeroInfoWindowInitialisationData& StateData() const { return stateData; }

    // The shown cooldown in seconds: the hero's own tier and every lower tier of its kind, the
    // same sum the battle gives the hero's ability.
    static float CooldownSeconds(const Code::Managers::UnitManager& units, Code::Data::GameplayData::UnitType hero,
                                 int32_t tier);

private:
    Code::Managers::UnitManager* unitManager = nullptr;
    Code::Managers::HeroManager* heroManager = nullptr;
    HeroInfoWindowInitialisationData stateData;
    Code::Data::GameplayData::UnitType heroType{};
    Code::UI::Items::UnitCardItemData unitCardItemData;
};

}  // namespace Code::StateManagement
