#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "src/core/IBaseEventReceiver.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/progression/CurrencyType.h"
#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"

namespace Code::Managers {
class AltarManager;
class CurrencyManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

// The window that upgrades the summoning altar: chances now and at the next level, the price,
// and the running upgrade's countdown. It also finishes the altar step of the tutorial.
class SummonUpgradeWindowState : public CommonWindowState<SummonUpgradeWindowStateController>,
                                 public Code::Core::IBaseEventReceiver {
public:
    explicit SummonUpgradeWindowState(WindowStateManager& stateManager);
    ~SummonUpgradeWindowState() override;
    std::string GetName() const override { return "win_SummonUpgrade"; }

    void SetDependencies() override;
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnExit(BaseWindowState* nextState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnEvent(Code::Core::IEvent& event) override;

    const SummonUpgradeStateData& StateData() const { return stateData; }

private:
    void InitPlatformStats();
    void SetButtonStatus(int32_t price);
    void OnCurrencyChanged(Code::Data::GameplayData::CurrencyType type, std::pair<int32_t, int32_t> counts);
    // Pays and starts the upgrade, only when it can start and the coins are there.
    void Upgrade();
    void Subscribe();
    void Unsubscribe();

    std::optional<Code::Data::GameplayData::ProjectColorCollection> projectColors;
    Code::Managers::CurrencyManager* currencyManager = nullptr;
    Code::Managers::AltarManager* altarManager = nullptr;
    SummonUpgradeStateData stateData;
    uint64_t walletSubscription = 0;
    bool subscribed = false;
};

}  // namespace Code::StateManagement
