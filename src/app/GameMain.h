#pragma once

#include <cstdint>
#include <memory>

#include "src/core/Main.h"

namespace Code::App {

// The game's entry component: it makes and owns the window and page machines, the analytics
// reporter and every manager, hands each manager the others it works with, initialises them in
// the fixed orders and opens the main page. The first scene carries it.
class GameMain : public Code::Core::Main {
public:
    GameMain();
    ~GameMain() override;

protected:
    void CreateStateMachines() override;
    void CreateManagers() override;
    void InitStateMachines() override;
    void InitManagers() override;
    void InitInterface() override;
    // The settings' base game speed, or 1 without settings or for one that would stop the game.
    float BaseGameSpeed() const override;
    void EnterFirstPage() override;
    int32_t LastFinishedWaveID() const override;

    // Hands each manager the bus and the managers it works with; all of them exist by then.
    void ConnectManagers();

private:
    std::unique_ptr<Code::StateManagement::WindowStateManager> windowStateManager_;
    std::unique_ptr<Code::StateManagement::GameStateManager> gameStateManager_;
    std::unique_ptr<Code::Managers::AnalyticsManager> analyticsManager_;
    std::unique_ptr<Code::Managers::SettingsManager> settingsManager_;
    std::unique_ptr<Code::Managers::CurrencyManager> currencyManager_;
    std::unique_ptr<Code::Managers::UnitManager> unitManager_;
    std::unique_ptr<Code::Managers::StageManager> stageManager_;
    std::unique_ptr<Code::Managers::RewardManager> rewardManager_;
    std::unique_ptr<Code::Managers::UnlockManager> unlockManager_;
    std::unique_ptr<Code::Managers::TutorialManager> tutorialManager_;
    std::unique_ptr<Code::Managers::ItemManager> itemManager_;
    std::unique_ptr<Code::Managers::AltarManager> altarManager_;
    std::unique_ptr<Code::Managers::IdleRewardManager> idleRewardManager_;
    std::unique_ptr<Code::Managers::PopUpManager> popUpManager_;
    std::unique_ptr<Code::Managers::HeroManager> heroManager_;
    std::unique_ptr<Code::Managers::TalentManager> talentManager_;
    std::unique_ptr<Code::Managers::DungeonManager> dungeonManager_;
};

}  // namespace Code::App
