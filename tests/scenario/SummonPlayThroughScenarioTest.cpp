// The player's first minutes, headless and driven by pointer presses at the buttons' places:
// summon at the altar, equip the card in its window, sell the card that comes back, then let
// the army fight while the coins of fallen enemies reach the wallet and the counters.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySystem.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/Reward.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/widgets/UIHelper.h"
#include "tests/scenario/PlayerInput.h"
#include "engine/ui/Button.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/widgets/GameSpeedController.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/screens/views/InventoryController.h"
#include "tests/scenario/PlayedGame.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RewardType;
using Code::StateManagement::GameplayController;
using Code::StateManagement::WindowStateType;

// Which card a slot held.
struct ItemInstanceCopy {
    int32_t id;
    int32_t level;
};

// Notes equips, window closes and the coins that fallen enemies carry.
class PlayJournal : public Code::Core::IBaseEventReceiver {
public:
    int equipped = 0;
    int closedHandled = 0;
    int closedUnhandled = 0;
    int enemyDeathsWithCoins = 0;
    double enemyCoins = 0.0;
    void OnEvent(Code::Core::IEvent& event) override {
        if (event.Is<Code::Events::OnItemEquipped>()) ++equipped;
        if (auto* closed = event.As<Code::Events::OnItemInfoWindowClosed>()) (closed->itemHandled ? closedHandled : closedUnhandled)++;
        if (auto* death = event.As<Code::Events::OnUnitDeath>()) {
            if (!death->isEnemy) return;
            auto* damageable = death->unit.Get();
            auto* unit = damageable ? damageable->Unit() : nullptr;
            if (!unit || !unit->enemyRewardPack) return;
            if (auto* coins = unit->enemyRewardPack->Find(RewardType::Coins)) {
                ++enemyDeathsWithCoins;
                enemyCoins += coins->count;
            }
        }
    }
};

class SummonPlayThrough : public scenario::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        Boot();
        Main::Instance->EventBus->Register<Code::Events::OnItemEquipped>(&journal_, 0);
        Main::Instance->EventBus->Register<Code::Events::OnItemInfoWindowClosed>(&journal_, 0);
        Main::Instance->EventBus->Register<Code::Events::OnUnitDeath>(&journal_, 0);
    }
    int32_t Coins() const { return Main::Instance->CurrencyManager()->GetCurrencyCount(CurrencyType::Coins); }
    static std::string Shown(int32_t value) { return Code::Core::TextPrettifier::Prettify(static_cast<float>(value), false); }

    PlayJournal journal_;
};

TEST_F(SummonPlayThrough, ThePlayerSummonsEquipsSellsAndTheKillRewardsReachTheWalletAndTheCounters) {
    GameplayController* view = View();
    auto* panel = view->inventoryController.Get();
    ASSERT_NE(panel, nullptr);
    auto* tutorial = Main::Instance->TutorialManager();
    ASSERT_FALSE(tutorial->IsSummonCompleted());

    // The first summon is the tutorial's: the battle waits for the press.
    ASSERT_TRUE(RunUntil([] { return engine::FrameTime::TimeScale() == 0.f; }, 120));
    const int32_t souls = Main::Instance->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls);
    Press(*panel->summonButton.Get());
    EXPECT_TRUE(tutorial->IsSummonCompleted());
    EXPECT_GT(engine::FrameTime::TimeScale(), 0.f);
    EXPECT_TRUE(panel->IsSummoning());

    // 1.2 s of real time later the card is rolled and its window slides in.
    ASSERT_TRUE(RunUntil([&] { return OpenWindow() != WindowStateType::None; }, 180));
    EXPECT_EQ(Main::Instance->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), souls - 1);
    auto pending = Main::Instance->ItemManager()->GetCachedItem();
    ASSERT_NE(pending, nullptr);
    RunFrames(40);

    if (OpenWindow() == WindowStateType::ItemInfo) {
        auto* window = static_cast<Code::StateManagement::ItemInfoWindowState*>(Main::Instance->WindowStateManager->CurrentState);
        Press(*window->WindowController->equipButton.Get());
        EXPECT_EQ(OpenWindow(), WindowStateType::None);
        EXPECT_EQ(journal_.equipped, 1);
        EXPECT_EQ(journal_.closedHandled, 1);
    } else {
        ASSERT_EQ(OpenWindow(), WindowStateType::ItemInfoCompare);
        auto* window =
            static_cast<Code::StateManagement::ItemInfoCompareWindowState*>(Main::Instance->WindowStateManager->CurrentState);
        // The equip step holds the battle still until Equip is pressed.
        RunFrames(40);
        EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
        const auto* inSlot = Code::Systems::MainGameplaySystem::Instance.Get()->InventorySystem->GetInventory().Find(pending->type);
        ASSERT_NE(inSlot, nullptr);
        const ItemInstanceCopy old{inSlot->id, inSlot->level};
        Press(*window->WindowController->equipButton.Get());
        EXPECT_EQ(journal_.equipped, 1);
        EXPECT_TRUE(tutorial->IsEquipCompleted());
        EXPECT_EQ(OpenWindow(), WindowStateType::ItemInfoCompare) << "the compare window stays open after a swap";
        auto waiting = Main::Instance->ItemManager()->GetCachedItem();
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->id, old.id) << "the old card waits now";
        EXPECT_EQ(waiting->level, old.level);

        // The sell step: the old card turns into coins at once, while its coins fly.
        RunFrames(40);
        const int32_t before = Coins();
        Press(*window->WindowController->sellButton.Get());
        EXPECT_EQ(Coins(), before + waiting->sellValue);
        EXPECT_EQ(OpenWindow(), WindowStateType::None);
        EXPECT_EQ(journal_.closedHandled, 1);
        EXPECT_EQ(Main::Instance->ItemManager()->GetCachedItem(), nullptr);
    }
    EXPECT_EQ(journal_.closedUnhandled, 0);
    const auto* slot = Code::Systems::MainGameplaySystem::Instance.Get()->InventorySystem->GetInventory().Find(pending->type);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->id, pending->id);
    EXPECT_EQ(slot->level, pending->level);
    RunFrames(10);
    auto* slotView = panel->inventoryItemSlots[pending->type].Get();
    ASSERT_NE(slotView, nullptr);
    EXPECT_EQ(slotView->inventoryItemUI->levelText->GetText(), "lv." + std::to_string(pending->level));

    // The army fights; every coin a fallen enemy carried is paid through the main screen.
    const int32_t coinsBeforeBattle = Coins();
    const double carriedBefore = journal_.enemyCoins;
    ASSERT_TRUE(RunUntil([&] { return journal_.enemyDeathsWithCoins >= 3; }, 60 * 90))
        << "no enemy with coins fell";
    RunFrames(60);
    const double carried = journal_.enemyCoins - carriedBefore;
    EXPECT_GT(Coins(), coinsBeforeBattle);
    EXPECT_LE(Coins() - coinsBeforeBattle, static_cast<int32_t>(carried) + 1);
    EXPECT_GE(Coins() - coinsBeforeBattle, static_cast<int32_t>(carried) - 1);
    EXPECT_GT(View()->RewardFlights(), 0);

    // Both coin counters settle on the wallet.
    RunFrames(30);
    EXPECT_EQ(View()->coinCurrencyText->GetText(), Shown(Coins()));
    auto* currencyPanel = Code::Core::UIHelper::Instance->currencyPanel.Get();
    ASSERT_NE(currencyPanel, nullptr);
    EXPECT_EQ(currencyPanel->coinsCurrencyText->GetText(), Shown(Coins()));
    // The top bar's souls follow the wallet as well: the summon's soul is gone from it.
    const int32_t soulsNow = Main::Instance->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls);
    EXPECT_NE(soulsNow, souls);
    ASSERT_NE(currencyPanel->soulsCurrencyText.Get(), nullptr);
    EXPECT_EQ(currencyPanel->soulsCurrencyText->GetText(), Shown(soulsNow));
}

}  // namespace

namespace {

// The speed toggle above the battle cycles the game through 1x, 2x and 3x when pressed.
TEST_F(SummonPlayThrough, TheSpeedTogglePressedAboveTheBattleCyclesTheGameSpeed) {
    GameplayController* view = View();
    auto* panel = view->inventoryController.Get();
    auto* toggle = view->GetObject().GetComponentInChildren<GameSpeedController>();
    ASSERT_NE(toggle, nullptr);
    auto* button = toggle->GetObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Past the opening tutorial's hold, which stops the game until its summon is pressed.
    ASSERT_TRUE(RunUntil([] { return engine::FrameTime::TimeScale() == 0.f; }, 120));
    Press(*panel->summonButton.Get());
    ASSERT_FLOAT_EQ(engine::FrameTime::TimeScale(), 1.f);
    for (float expected : {2.f, 3.f, 1.f}) {
        Press(*button);
        EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), expected);
        EXPECT_FLOAT_EQ(engine::FrameTime::FixedDeltaTime(), 0.02f * expected);
    }
}

// Switching to another window and back keeps the opening tutorial's hold and, later, the speed
// the toggle shows.
TEST_F(SummonPlayThrough, FocusLostAndRegainedKeepsTheHoldAndTheChosenSpeed) {
    GameplayController* view = View();
    auto* panel = view->inventoryController.Get();
    auto* toggle = view->GetObject().GetComponentInChildren<GameSpeedController>();
    ASSERT_NE(toggle, nullptr);
    auto* button = toggle->GetObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    const auto switchAway = [this] {
        engine_->NotifyFocusChanged(false);
        RunFrames(30);
        EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
        engine_->NotifyFocusChanged(true);
        RunFrames(5);
    };

    ASSERT_TRUE(RunUntil([] { return engine::FrameTime::TimeScale() == 0.f; }, 120)) << "no tutorial hold";
    switchAway();
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f) << "the tutorial's hold was lifted by the focus";
    Press(*panel->summonButton.Get());
    ASSERT_FLOAT_EQ(engine::FrameTime::TimeScale(), 1.f);

    Press(*button);
    ASSERT_EQ(toggle->CurrentGameSpeed(), GameSpeed::Faster);
    switchAway();
    EXPECT_EQ(toggle->CurrentGameSpeed(), GameSpeed::Faster);
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 2.f);
    EXPECT_FLOAT_EQ(engine::FrameTime::FixedDeltaTime(), 0.04f);
    // A pause of the device on top of the lost focus changes nothing more.
    engine_->NotifyFocusChanged(false);
    engine_->NotifyPauseChanged(true);
    engine_->NotifyPauseChanged(false);
    engine_->NotifyFocusChanged(true);
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 2.f);
}

}  // namespace
