// The dungeon pages and windows one by one in the running game: the selection page's cards and
// refill, the info window's buttons by keys and progress, the sweep, the battle page's leave
// button and the end window's delay.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/units/IDamageable.h"
#include "src/core/AppTiming.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/StageEvents.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/enums/StatusType.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/states/DungeonInfoData.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "tests/scenario/DungeonGame.h"
#include "tests/scenario/TabBar.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::ButtonType;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonInstance;
using Code::Data::GameplayData::DungeonType;
using Code::Managers::DungeonManager;
using dungeonscenario::DungeonGame;

class DungeonPages : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<DungeonGame>();
        ASSERT_TRUE(game_->Boot(41, true, dungeonscenario::StartMoment(), [this](engine::Prefs& store) { SeedMore(store); }));
    }
    // Records a test writes over the seeded progress before the game starts.
    virtual void SeedMore(engine::Prefs&) {}
    void TearDown() override {
        game_.reset();
    }
    DungeonManager& Dungeons() { return *game_->TheMain().DungeonManager(); }
    GameStateManager& Pages() { return *game_->TheMain().GameStateManager; }
    // The selection page, entered by its tab on the main page, its cards in.
    DungeonsSelectionState& EnterSelection() {
        PressDungeonsTab();
        EXPECT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
        game_->RunFrames(60);
        return *game_->PageAs<DungeonsSelectionState>();
    }
    void PressDungeonsTab() {
        Code::StateManagement::GameActionButton* tab = scenario::TabButton(GameStateType::DungeonsSelection);
        ASSERT_NE(tab, nullptr) << "no dungeons tab";
        game_->Press(*tab);
    }
    DungeonInfoWindowState& OpenInfo(DungeonsSelectionState& page) {
        game_->Press(*page.Controller->resourceDungeonItem->gameActionButton.Get());
        EXPECT_EQ(game_->OpenWindow(), WindowStateType::DungeonInfo);
        return *game_->WindowAs<DungeonInfoWindowState>();
    }
    // Starts the next resources dungeon from its info window.
    DungeonState& EnterDungeon() {
        DungeonsSelectionState& page = EnterSelection();
        game_->Press(*OpenInfo(page).WindowController->openButton.Get());
        EXPECT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::Dungeons); }, 120));
        return *game_->PageAs<DungeonState>();
    }
    void SetLine(int32_t keys, int32_t progress) {
        Dungeons().dungeonSaveData.resourceRemainingCount = keys;
        Dungeons().dungeonSaveData.resourceDungeonProgress = progress;
    }

    std::unique_ptr<DungeonGame> game_;
};

TEST_F(DungeonPages, TheSelectionPageRebuildsItsCardsOnARefillAndIgnoresItsOwnPageAction) {
    SetLine(0, 0);
    DungeonsSelectionState& page = EnterSelection();
    auto* view = page.Controller.Get();
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::None) << "entered without a dungeon: no window";
    EXPECT_EQ(view->resourceDungeonItem->dungeonCostText->GetText(), "0/2");
    EXPECT_FALSE(view->resourceDungeonItem->notificationBadge->IsActiveSelf());
    EXPECT_TRUE(view->heroDungeonItem->lockedState->IsActiveSelf());
    EXPECT_FALSE(view->heroDungeonItem->headerObject->IsActiveSelf());
    EXPECT_NE(view->heroDungeonItem->unlockConditionText->GetText().find("Beat "), std::string::npos);

    PressDungeonsTab();
    game_->RunFrames(5);
    EXPECT_EQ(game_->PageAs<DungeonsSelectionState>(), &page);

    // Half a day on, the keys are refilled while the page is shown: every card is built again
    // and the frames come in once more from a third of their size.
    engine::Clock::Advance(engine::TimeSpan::FromHours(12.0));
    game_->RunFrame();
    EXPECT_EQ(view->resourceDungeonItem->dungeonCostText->GetText(), "2/2");
    EXPECT_TRUE(view->resourceDungeonItem->notificationBadge->IsActiveSelf());
    EXPECT_LT(view->framesRts[2]->GetObject().GetTransform().GetLocalScale().x, 0.5f);
    game_->RunFrames(60);
    EXPECT_NEAR(view->framesRts[2]->GetObject().GetTransform().GetLocalScale().x, 1.f, 1e-3f);
    EXPECT_NE(view->timerText->GetText().find("12h 00m 00s"), std::string::npos) << view->timerText->GetText();

    // With no key left a card still opens the info window, which decides.
    SetLine(0, 0);
    EXPECT_EQ(OpenInfo(page).StateData()->isAffordable, false);
}

// The keys and progress of a line, and what the info window binds its buttons to.
struct InfoRow {
    const char* name;
    int32_t keys;
    int32_t progress;
    WindowAction open;
    WindowAction sweep;
    const char* sweepText;
    ButtonType sweepColour;
};

// Names the row in test listings.
void PrintTo(const InfoRow& c, std::ostream* out) { *out << c.name; }

class InfoButtons : public DungeonPages, public ::testing::WithParamInterface<InfoRow> {};

TEST_P(InfoButtons, FollowTheKeysAndWhetherTheLineWasCleared) {
    const InfoRow row = GetParam();
    SetLine(row.keys, row.progress);
    DungeonInfoWindowState& info = OpenInfo(EnterSelection());
    auto* view = info.WindowController.Get();
    EXPECT_EQ(view->dungeonRequirements->GetText(), std::to_string(row.keys) + " / 2");
    EXPECT_EQ(view->openButton->ClickAction(), row.open);
    EXPECT_EQ(view->sweepButton->ClickAction(), row.sweep);
    if (row.sweepText) { EXPECT_EQ(std::any_cast<std::string>(view->sweepButton->ClickData()), row.sweepText); }
    if (row.sweep == WindowAction::Sweep) {
        auto paid = std::any_cast<std::shared_ptr<DungeonInstance>>(view->sweepButton->ClickData());
        EXPECT_EQ(paid->progress, row.progress) << "a sweep pays the last cleared dungeon";
    }
    if (row.sweepColour != ButtonType::None) { EXPECT_EQ(view->sweepButton->_buttonType, row.sweepColour); }
    // Pressing Enter without a key stays here with the toast.
    game_->Press(*view->openButton.Get());
    EXPECT_EQ(game_->OpenWindow() == WindowStateType::DungeonInfo, row.keys == 0);
}

INSTANTIATE_TEST_SUITE_P(
    DungeonPages, InfoButtons,
    ::testing::Values(
        InfoRow{"KeysAndCleared", 2, 3, WindowAction::Start, WindowAction::Sweep, nullptr, ButtonType::BlueButton},
        InfoRow{"KeysNeverCleared", 1, 0, WindowAction::Start, WindowAction::FloatingText, "You should enter dungeon first",
                ButtonType::BlackButton},
        InfoRow{"NoKeysCleared", 0, 3, WindowAction::FloatingText, WindowAction::FloatingText,
                "You don't have key \n to sweep dungeon", ButtonType::None},
        InfoRow{"NoKeysNeverCleared", 0, 0, WindowAction::FloatingText, WindowAction::FloatingText,
                "You should enter dungeon first", ButtonType::None}),
    [](const ::testing::TestParamInfo<InfoRow>& info) { return std::string(info.param.name); });

TEST_F(DungeonPages, ASweepSpendsTheLastKeyAndPaysThePreviousDungeonOnce) {
    SetLine(1, 3);
    DungeonsSelectionState& page = EnterSelection();
    DungeonInfoWindowState& info = OpenInfo(page);
    const int32_t coins = game_->TheMain().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins);
    game_->Press(*info.WindowController->sweepButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::DungeonEnd);
    auto* end = game_->WindowAs<DungeonEndWindowState>();
    EXPECT_TRUE(end->StateData().isWin);
    EXPECT_EQ(end->StateData().dungeonData->progress, 3);
    EXPECT_EQ(Dungeons().GetRemainingCount(DungeonType::Resources), 0);
    EXPECT_EQ(Dungeons().SaveData().resourceDungeonProgress, 3);
    EXPECT_EQ(page.Controller->resourceDungeonItem->dungeonCostText->GetText(), "0/2") << "the card behind the window";
    const int32_t paid = game_->TheMain().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins) - coins;
    // The third vault pays 150-220 coins per level, at 1.3 times.
    EXPECT_GE(paid, 585 - 1);
    EXPECT_LE(paid, 858 + 1);

    // Continue only closes the window: the selection page is already current. Nothing is paid again.
    game_->Press(*end->WindowController->ContinueButtons[0].Get());
    game_->RunFrames(30);
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::None);
    EXPECT_TRUE(game_->PageIs(GameStateType::DungeonsSelection));
    EXPECT_EQ(game_->TheMain().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins), coins + paid);
}

TEST_F(DungeonPages, AHeroPackShowsOneCellPerCardPackOfTheInfoWindow) {
    EnterSelection();
    DungeonInfoData heroes;
    heroes.dungeonType = DungeonType::Heroes;
    heroes.dungeonImage = "DungeonCard_Heroes";
    ASSERT_TRUE(game_->TheMain().WindowStateManager->ChangeState(WindowStateType::DungeonInfo, Payload(heroes)));
    auto* info = game_->WindowAs<DungeonInfoWindowState>();
    const auto& pack = info->StateData()->dungeonRewardPack;
    ASSERT_NE(pack, nullptr);
    const auto* heroPack = pack->Find(Code::Data::GameplayData::RewardType::HeroPack);
    ASSERT_NE(heroPack, nullptr);
    ASSERT_GT(heroPack->packCount, 0);
    EXPECT_EQ(info->WindowController->rewardItemParent->GetTransform().GetChildCount(), static_cast<size_t>(heroPack->packCount));
    EXPECT_EQ(info->WindowController->dungeonName->GetText(), "Heroes Hall of Heroes 1");

    // Reopened without a picture (as after a dungeon), the window keeps the last one.
    game_->TheMain().WindowStateManager->ChangeState(static_cast<BaseWindowState*>(nullptr));
    heroes.dungeonImage.clear();
    game_->TheMain().WindowStateManager->ChangeState(WindowStateType::DungeonInfo, Payload(heroes));
    EXPECT_EQ(game_->WindowAs<DungeonInfoWindowState>()->StateData()->dungeonImage, "DungeonCard_Heroes");
}

TEST_F(DungeonPages, TheLeaveButtonComesAfterThreeSecondsAndLeadsBackToTheLinesWindow) {
    SetLine(2, 0);
    DungeonState& dungeon = EnterDungeon();
    auto* view = dungeon.Controller.Get();
    ASSERT_NE(view, nullptr);
    game_->RunFrames(60 * 2);
    EXPECT_FALSE(view->IsLeaveButtonRevealed());
    game_->Press(*view->leaveButton.Get());
    EXPECT_TRUE(game_->PageIs(GameStateType::Dungeons)) << "pressed before it showed";
    ASSERT_TRUE(game_->RunUntil([&] { return view->IsLeaveButtonRevealed(); }, 60 * 2));
    game_->Press(*view->leaveButton.Get());
    ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::DungeonInfo);
    EXPECT_EQ(game_->WindowAs<DungeonInfoWindowState>()->StateData()->dungeonType, DungeonType::Resources);
    EXPECT_EQ(Dungeons().GetRemainingCount(DungeonType::Resources), 2) << "leaving spends no key";
    EXPECT_FALSE(Code::Systems::MainGameplaySystem::Instance->IsBattleRunning());
}

// The player's army is one unit of the weakest melee card at its first level, which the
// dungeon's enemies beat.
class DungeonPagesWithAWeakArmy : public DungeonPages, public Code::Core::IBaseEventReceiver {
protected:
    void SeedMore(engine::Prefs& store) override {
        using Code::Data::GameplayData::ItemType;
        std::optional<Code::Data::GameplayData::ItemData> weakest;
        for (const auto& row : Code::Data::GameplayData::ItemCollection::Load().itemsSourceData)
            if (row.type == ItemType::MeleeUnit && (!weakest || row.tier < weakest->tier)) weakest = row;
        ASSERT_TRUE(weakest.has_value());
        Code::Data::GameplayData::ItemInstance card(*weakest);
        card.SetRuntimeData(1, 60);
        Code::Systems::InventorySaveData inventory;
        inventory.inventory.Set(ItemType::MeleeUnit, card);
        store.SetString(Code::Systems::InventorySaveData::SaveKey, inventory.ToJson());
    }
    void TearDown() override {
        if (registered_ && Code::Core::Main::Instance.Get() && game_->TheMain().EventBus)
            game_->TheMain().EventBus->Unregister<Code::Events::OnDungeonFinished>(this);
        DungeonPages::TearDown();
    }
    // The battle of the dungeon played out until it is decided; when asked, the game is slowed
    // to a stop the moment it is.
    bool PlayUntilDecided(bool stopTheGameThen) {
        if (!registered_) {
            game_->TheMain().EventBus->Register<Code::Events::OnDungeonFinished>(this, 0);
            registered_ = true;
        }
        decided_ = false;
        stopOnDecision_ = stopTheGameThen;
        return game_->RunUntil([this] { return decided_; }, 60 * 240);
    }
    void OnEvent(Code::Core::IEvent& event) override {
        if (!event.As<Code::Events::OnDungeonFinished>()) return;
        decided_ = true;
        if (stopOnDecision_) Code::Core::AppTiming::PauseGameSpeed(0.f);
    }

    bool registered_ = false;
    bool decided_ = false;
    bool stopOnDecision_ = false;
};

TEST_F(DungeonPagesWithAWeakArmy, TheEndWindowComesOneRealSecondAfterTheResultAndNotOnceThePageIsLeft) {
    SetLine(2, 0);
    DungeonState& dungeon = EnterDungeon();
    // The enemies win; the game is slowed the moment they do, and the window still comes after
    // one second of real time.
    ASSERT_TRUE(PlayUntilDecided(true)) << "the weak army was not beaten";
    game_->RunFrames(50);
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::None);
    game_->RunFrames(15);
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::DungeonEnd);
    EXPECT_FALSE(game_->WindowAs<DungeonEndWindowState>()->StateData().isWin);
    Code::Core::AppTiming::ResumeGameSpeed(0.f);

    // Try again after a loss: the same dungeon, no key spent, and the window goes.
    auto first = dungeon.Dungeon();
    game_->Press(*game_->WindowAs<DungeonEndWindowState>()->WindowController->BtnTryAgain.Get());
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::None);
    EXPECT_EQ(dungeon.Dungeon(), first);
    EXPECT_EQ(Dungeons().GetRemainingCount(DungeonType::Resources), 2);

    // Lost again: from the result on, the leave button takes no press, so the page is left
    // only through the end window, and no window opens over the next page but its own.
    auto* view = dungeon.Controller.Get();
    ASSERT_TRUE(PlayUntilDecided(false)) << "the weak army was not beaten again";
    game_->Press(*view->leaveButton.Get());
    EXPECT_TRUE(game_->PageIs(GameStateType::Dungeons)) << "the leave button took a press after the result";
    ASSERT_TRUE(game_->RunUntil([&] { return game_->OpenWindow() == WindowStateType::DungeonEnd; }, 90));
    game_->RunFrames(30);
    game_->Press(*game_->WindowAs<DungeonEndWindowState>()->WindowController->ContinueButtons[0].Get());
    ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
    game_->RunFrames(90);
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::DungeonInfo);
}

// A result that comes before the leave button has shown (here the army falls in its first
// second) keeps the button hidden and deaf: the reveal on its way does not switch it back on.
TEST_F(DungeonPagesWithAWeakArmy, AResultBeforeTheLeaveButtonShowsKeepsItHidden) {
    SetLine(2, 0);
    DungeonState& dungeon = EnterDungeon();
    auto* view = dungeon.Controller.Get();
    ASSERT_NE(view, nullptr);
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(game_->RunUntil([&] { return !host->CombatSystem->GetAllyUnits().empty(); }, 60));
    game_->RunFrames(30);
    ASSERT_FALSE(view->IsLeaveButtonRevealed());
    const Code::Events::DamageableList army = host->CombatSystem->GetAllyUnits();
    for (const auto& handle : army)
        if (auto* unit = handle.Get())
            unit->TakeDamage(1e9f, false, false, {}, Code::Data::GameplayData::StatusType::None);
    // The end window comes a second after the result; the reveal was due at three seconds.
    ASSERT_TRUE(game_->RunUntil([&] { return game_->OpenWindow() == WindowStateType::DungeonEnd; }, 60 * 3))
        << "the army did not fall";
    game_->RunFrames(60 * 4);
    EXPECT_FALSE(view->IsLeaveButtonRevealed());
    EXPECT_FALSE(view->leaveButton->interactable);
}

}  // namespace

namespace {

TEST(DungeonsTab, WhileTheDungeonsAreLockedItTellsTheConditionAndOpensNoPage) {
    {
        DungeonGame game;
        ASSERT_TRUE(game.Boot(5, false));
        game.RunFrames(2);
        auto* button = scenario::TabButton(GameStateType::DungeonsSelection);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ClickAction(), GameAction::FloatingInfoLine);
        EXPECT_EQ(std::any_cast<std::string>(button->ClickData()), "Beat Raider Camp") << "the toast's one line";
        game.Press(*button);
        game.RunFrames(30);
        EXPECT_TRUE(game.PageIs(GameStateType::MainGameplay));
    }
}

}  // namespace
