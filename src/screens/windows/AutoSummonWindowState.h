#pragma once

#include <optional>
#include <string>

#include "src/data/collections/ProjectColorCollection.h"
#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/AutoSummonWindowStateController.h"

namespace Code::StateManagement {

// The window that sets up automatic summoning: which rarities to keep, and Start or Stop.
class AutoSummonWindowState : public CommonWindowState<AutoSummonWindowStateController> {
public:
    explicit AutoSummonWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_AutoSummon"; }

    void SetDependencies() override;
    // The payload is whether auto-summoning runs; none shows it stopped.
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;

    const AutoSummonStateData& StateData() const { return stateData; }

private:
    // The rows: every rarity with a chance above 0 at the current altar level.
    void SetStateData();

    AutoSummonStateData stateData;
    std::optional<Code::Data::GameplayData::ProjectColorCollection> projectColorCollection;
};

}  // namespace Code::StateManagement
