// A dungeon run from the main page and back, headless on the shipped data and driven by
// pointer presses: the dungeons tab of the bottom bar opens the selection page, a card its info window, Enter
// the battle page; a win pays its reward once and spends a key, retries go on until the keys
// are gone and are refused then, a loss spends nothing, and the main page's campaign comes
// back as it was.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "src/abilities/InventorySaveData.h"
#include "src/abilities/InventorySystem.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/StageManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/widgets/InfoTextPopup.h"
#include "tests/scenario/DungeonGame.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::Managers::DungeonManager;
using dungeonscenario::DungeonGame;

constexpr int kBattleFrames = 60 * 240;

class DungeonRun : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<DungeonGame>();
        ASSERT_TRUE(game_->Boot(23, true));
    }
    void TearDown() override {
        game_.reset();
    }

    DungeonManager& Dungeons() { return *game_->TheMain().DungeonManager(); }
    int32_t Keys() { return Dungeons().GetRemainingCount(DungeonType::Resources); }
    int32_t Count(CurrencyType type) { return game_->TheMain().CurrencyManager()->GetCurrencyCount(type); }
    std::string Stored(const char* key) { return engine::Prefs::Current().GetString(key, ""); }
    std::string Toast() {
        auto* popup = Code::UI::InfoTextPopup::Instance.Get();
        return popup && popup->IsActive() && popup->infoText ? popup->infoText->GetText() : std::string();
    }
    DungeonEndWindowState* EndWindow() { return game_->WindowAs<DungeonEndWindowState>(); }
    // Runs the battle on the page until the end window is up.
    bool FightToTheEnd() {
        return game_->RunUntil([this] { return game_->OpenWindow() == WindowStateType::DungeonEnd; }, kBattleFrames);
    }

    std::unique_ptr<DungeonGame> game_;
};

TEST_F(DungeonRun, EnterWinRetryUntilTheKeysAreGoneLoseOnceAndReturnToTheCampaignAsItWas) {
    DungeonGame& game = *game_;
    auto* main = game.PageAs<GameplayState>();
    ASSERT_NE(main, nullptr);
    auto* stages = game.TheMain().StageManager();
    const int32_t stageId = stages->CurrentStage->id;
    const std::string stageRecord = Stored(Code::Managers::StageManager::SaveKey);
    const std::string inventoryRecord = Stored(Code::Systems::InventorySaveData::SaveKey);
    Dungeons().dungeonSaveData.resourceRemainingCount = 2;

    // The dungeons tab of the bottom bar leads to the selection page.
    GameActionButton* entry = scenario::TabButton(GameStateType::DungeonsSelection);
    ASSERT_NE(entry, nullptr);
    game.Press(*entry);
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 120));
    auto* selection = game.PageAs<DungeonsSelectionState>();
    auto* page = selection->Controller.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(selection->StateData().resourceDungeonData.isUnlocked);
    EXPECT_EQ(selection->StateData().resourceDungeonData.progress, "Progress Gold Vault 1");
    EXPECT_FALSE(selection->StateData().heroDungeonData.isUnlocked);
    // The cards come in one after another.
    game.RunFrames(60);
    EXPECT_NE(page->timerText->GetText().find("Keys will be updated in:</color> 12h 00m 00s"), std::string::npos)
        << page->timerText->GetText();
    EXPECT_EQ(page->resourceDungeonItem->dungeonCostText->GetText(), "2/2");
    game.Shot("selection");

    // A locked line answers with its condition; an open one with its info window.
    game.Press(*page->heroDungeonItem->gameActionButton.Get());
    EXPECT_EQ(game.OpenWindow(), WindowStateType::None);
    EXPECT_EQ(Toast().rfind("Beat ", 0), 0u) << Toast();
    game.Press(*page->resourceDungeonItem->gameActionButton.Get());
    ASSERT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    auto* info = game.WindowAs<DungeonInfoWindowState>();
    EXPECT_EQ(info->WindowController->dungeonName->GetText(), "Resources Gold Vault 1");
    EXPECT_EQ(info->WindowController->dungeonRequirements->GetText(), "2 / 2");
    EXPECT_FALSE(info->StateData()->isSweepEnabled);
    game.Shot("info");

    // Enter: the battle page fights the first vault on a battlefield of its own.
    const int32_t coins = Count(CurrencyType::Coins);
    const int32_t souls = Count(CurrencyType::Souls);
    game.Press(*info->WindowController->openButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::Dungeons); }, 120));
    EXPECT_EQ(game.OpenWindow(), WindowStateType::None);
    auto* dungeonPage = game.PageAs<DungeonState>();
    ASSERT_NE(dungeonPage->Dungeon(), nullptr);
    EXPECT_EQ(dungeonPage->StateData().stageName, "Resources Gold Vault 1");
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    ASSERT_TRUE(host->IsBattleRunning());
    ASSERT_TRUE(host->battlefieldController) << "the dungeon page has no battlefield";
    EXPECT_EQ(Keys(), 2) << "entering spends no key";
    game.RunFrames(60 * 4);
    game.Shot("battle");

    ASSERT_TRUE(FightToTheEnd());
    ASSERT_TRUE(EndWindow()->StateData().isWin) << "the first vault was lost";
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Dungeons().SaveData().resourceDungeonProgress, 1);
    int32_t gainedCoins = Count(CurrencyType::Coins) - coins;
    int32_t gainedSouls = Count(CurrencyType::Souls) - souls;
    EXPECT_GE(gainedCoins, 150);
    EXPECT_LE(gainedCoins, 220);
    EXPECT_GE(gainedSouls, 7);
    EXPECT_LE(gainedSouls, 12);
    auto* cells = EndWindow()->WindowController->rewardItemParent.Get();
    EXPECT_EQ(cells->GetTransform().GetChildCount(), 2u) << "coins and souls";
    game.Shot("end_win");
    // Paid once: the window staying up pays nothing more.
    game.RunFrames(120);
    EXPECT_EQ(Count(CurrencyType::Coins), coins + gainedCoins);

    // Try again: the same vault with a new enemy order; the second win takes the last key.
    game.Press(*EndWindow()->WindowController->BtnTryAgain.Get());
    EXPECT_EQ(game.OpenWindow(), WindowStateType::None);
    EXPECT_EQ(Keys(), 1) << "a retry spends no key";
    const int32_t coinsBefore = Count(CurrencyType::Coins);
    ASSERT_TRUE(FightToTheEnd());
    ASSERT_TRUE(EndWindow()->StateData().isWin);
    EXPECT_EQ(Keys(), 0);
    EXPECT_GE(Count(CurrencyType::Coins) - coinsBefore, 150);

    // No key left: try again is refused, the window stays and nothing restarts.
    game.Press(*EndWindow()->WindowController->BtnTryAgain.Get());
    EXPECT_EQ(game.OpenWindow(), WindowStateType::DungeonEnd);
    EXPECT_EQ(Toast(), "You don't have key \n to enter dungeon");
    EXPECT_EQ(Keys(), 0);

    // Continue: back to the selection page with the line's info window, which offers no entry.
    game.Press(*EndWindow()->WindowController->ContinueButtons[0].Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 120));
    ASSERT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    game.RunFrames(60);
    info = game.WindowAs<DungeonInfoWindowState>();
    EXPECT_EQ(info->WindowController->dungeonRequirements->GetText(), "0 / 2");
    game.Press(*info->WindowController->openButton.Get());
    EXPECT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    EXPECT_EQ(Toast(), "You don't have key \n to enter dungeon");
    EXPECT_TRUE(game.PageIs(GameStateType::DungeonsSelection));

    // Half a day later the keys are back; a vault far too strong for the army is lost.
    engine::Clock::Advance(engine::TimeSpan::FromHours(12.0));
    game.RunFrames(2);
    ASSERT_GE(Keys(), 1);
    const int32_t keys = Keys();
    auto next = Dungeons().GetDungeonInstance(DungeonType::Resources);
    ASSERT_EQ(next->progress, 2);
    next->healthModifier *= 1000.f;
    next->damageModifier *= 1000.f;
    game.Press(*game.WindowAs<DungeonInfoWindowState>()->WindowController->CloseButtons[0].Get());
    EXPECT_EQ(game.OpenWindow(), WindowStateType::None);
    selection = game.PageAs<DungeonsSelectionState>();
    game.Press(*selection->Controller->resourceDungeonItem->gameActionButton.Get());
    ASSERT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    const int32_t coinsBeforeLoss = Count(CurrencyType::Coins);
    game.Press(*game.WindowAs<DungeonInfoWindowState>()->WindowController->openButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::Dungeons); }, 120));
    ASSERT_TRUE(FightToTheEnd());
    EXPECT_FALSE(EndWindow()->StateData().isWin);
    EXPECT_EQ(Keys(), keys) << "a loss spends no key";
    EXPECT_EQ(Dungeons().SaveData().resourceDungeonProgress, 1);
    EXPECT_EQ(Count(CurrencyType::Coins), coinsBeforeLoss);
    EXPECT_EQ(EndWindow()->WindowController->rewardItemParent->GetTransform().GetChildCount(), 0u);
    game.Shot("end_lose");

    // Upgrade: the main page again, with the campaign's stage, battle and records as they were.
    game.Press(*EndWindow()->WindowController->BtnUpgrade.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::MainGameplay); }, 120));
    EXPECT_EQ(game.OpenWindow(), WindowStateType::None);
    EXPECT_EQ(stages->CurrentStage->id, stageId);
    EXPECT_EQ(Stored(Code::Managers::StageManager::SaveKey), stageRecord);
    EXPECT_EQ(Stored(Code::Systems::InventorySaveData::SaveKey), inventoryRecord);
    ASSERT_TRUE(host->IsBattleRunning());
    ASSERT_TRUE(host->InventorySystem);
    EXPECT_FALSE(host->InventorySystem->GetInventory().empty());
    EXPECT_GT(engine::FrameTime::TimeScale(), 0.f);
}

}  // namespace
