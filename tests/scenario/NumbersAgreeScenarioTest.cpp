// The figures a player compares with each other, in the running game on the shipped data and
// reached by presses: a dungeon pays what its info window promised, the idle window's Claim goes
// grey once nothing is left to claim and its rows carry their own icons, the summon button's soul
// count agrees with the top counter, and an altar at its top level neither begs for an upgrade nor
// hides its chances behind the full-level wash.

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "src/data/enums/RarityType.h"
#include "src/data/instances/RewardPack.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/AltarLevelButtonVisualController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/items/IdleRuleDisplay.h"
#include "src/widgets/items/RewardItemUI.h"
#include "src/widgets/items/SummonProbabilityItemUI.h"
#include "tests/scenario/DungeonGame.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::Data::GameplayData::RewardType;
using dungeonscenario::DungeonGame;

// The most frames a dungeon battle may take to bring up its end window: 60 * 240 = 14,400, against
// 120 for a page change.
constexpr int kBattleFrames = 60 * 240;

// The figures of the reward cells under a parent, in order, as drawn.
std::vector<std::string> CellFigures(engine::SceneObject* parent) {
    // A null parent gives an empty list, so comparing it with expected figures fails the test
    // instead of crashing it.
    std::vector<std::string> figures;
    if (!parent) return figures;
    engine::Transform& cells = parent->GetTransform();
    // Looks at direct children only and skips those without a RewardItemUI. Whether a cell is
    // active is not checked, so a hidden one would count too. A cell without a label gives "?",
    // which keeps its place in the order and can never equal a number.
    for (size_t i = 0; i < cells.GetChildCount(); ++i)
        if (auto* cell = cells.GetChild(i).GetObject().GetComponent<Code::UI::RewardItemUI>())
            figures.push_back(cell->rewardCount ? cell->rewardCount->GetText() : std::string("?"));
    return figures;
}

// A null pack and a pack without the type both give 0, so the callers' greater-than-zero
// assertions catch either case. The cast brings the figure to the type Count() returns, so the two
// can be compared directly.
int32_t CountOf(const std::shared_ptr<Code::Data::GameplayData::RewardPack>& pack, RewardType type) {
    const auto* reward = pack ? pack->Find(type) : nullptr;
    return reward ? static_cast<int32_t>(reward->count) : 0;
}

// Gives each test a running game on a store folder of its own. TheMain(), Count() and MainView()
// go through game_ on every call, so they follow a test that replaces the game, while references
// taken from the old game do not.
class NumbersAgree : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use game_ without
    // checking it.
    void SetUp() override {
        game_ = std::make_unique<DungeonGame>(folder_.path);
        ASSERT_TRUE(game_->Boot(23, true));
    }
    // The game goes first; the folder holding its store is removed later, when the fixture itself
    // is destroyed.
    void TearDown() override { game_.reset(); }

    Code::Core::Main& TheMain() { return game_->TheMain(); }
    int32_t Count(CurrencyType type) { return TheMain().CurrencyManager()->GetCurrencyCount(type); }
    // Call this only while the main page is current: the result of PageAs is dereferenced
    // unchecked.
    GameplayController& MainView() { return *game_->PageAs<GameplayState>()->Controller.Get(); }
    // Leaves the main page for the dungeons and comes back through the tab bar.
    void VisitDungeonsAndReturn() {
        // gtest allows ASSERT only in functions returning void, so this helper can wait for each
        // page with ASSERT_TRUE. PressResourcesCard returns a value and leaves the check to its
        // callers.
        game_->Press(*scenario::TabButton(GameStateType::DungeonsSelection));
        ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
        game_->Press(*scenario::TabButton(GameStateType::MainGameplay));
        ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::MainGameplay); }, 120));
        game_->RunFrames(30);
    }
    // Needs the dungeons page to be current. The callers test the returned pointer, since the
    // press may not have led to an info window.
    DungeonInfoWindowState* PressResourcesCard() {
        auto* page = game_->PageAs<DungeonsSelectionState>();
        game_->Press(*page->Controller->resourceDungeonItem->gameActionButton.Get());
        return game_->WindowAs<DungeonInfoWindowState>();
    }

    // A folder of the test's own, so a second boot can find the first one's store. With
    // NUMBERS_KEEP_STORE naming a folder, the store is left there to be played on.
    struct Folder {
        Folder() {
            // The fixture is constructed while its test is current, so the test's name is already
            // available here.
            const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            if (const char* keep = std::getenv("NUMBERS_KEEP_STORE")) {
                kept = true;
                path = std::filesystem::path(keep) / name;
            } else {
                // The process id keeps runs going on side by side out of each other's folders.
                path = std::filesystem::temp_directory_path() / ("numbers-agree-" + std::to_string(::getpid()) + "-" + name);
            }
            // Whatever an earlier run left is wiped, in a kept folder too: a store survives until
            // the same test runs again with that folder.
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            if (!kept) std::filesystem::remove_all(path);
        }
        std::filesystem::path path;
        bool kept = false;
    } folder_;
    // Declared after folder_, so it is destroyed before it even if TearDown has not released it.
    std::unique_ptr<DungeonGame> game_;
};

TEST_F(NumbersAgree, ADungeonPaysTheRewardItsInfoWindowPromised) {
    DungeonGame& game = *game_;
    // Two entries, because the test plays one vault and then opens the window of the next.
    TheMain().DungeonManager()->dungeonSaveData.resourceRemainingCount = 2;
    game.Press(*scenario::TabButton(GameStateType::DungeonsSelection));
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 120));
    game.RunFrames(60);

    DungeonInfoWindowState* info = PressResourcesCard();
    ASSERT_NE(info, nullptr);
    const auto promise = info->StateData()->dungeonRewardPack;
    // Read into plain numbers now, since the window is closed, opened again and left behind before
    // they are compared with the payout.
    const int32_t coinsPromised = CountOf(promise, RewardType::Coins);
    const int32_t soulsPromised = CountOf(promise, RewardType::Souls);
    ASSERT_GT(coinsPromised, 0);
    ASSERT_GT(soulsPromised, 0);
    const std::vector<std::string> shown = CellFigures(info->WindowController->rewardItemParent.Get());
    // Exactly two cells, coins before souls, written as plain digits: a promise of 1200 coins and
    // 15 souls must read "1200" and "15", so a shortened "1.2K" would fail.
    ASSERT_EQ(shown, (std::vector<std::string>{std::to_string(coinsPromised), std::to_string(soulsPromised)}));

    // Looking again does not roll another reward.
    game.Press(*info->WindowController->CloseButtons[0].Get());
    ASSERT_EQ(game.OpenWindow(), WindowStateType::None);
    info = PressResourcesCard();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(CellFigures(info->WindowController->rewardItemParent.Get()), shown);

    // A win pays the promise, and the end window shows the same figures.
    const int32_t coins = Count(CurrencyType::Coins);
    // Both balances are taken just before entering. With 300 coins here and 1200 promised, the
    // count must be 1500 at the end window, so coins from any other source during the battle would
    // fail the test as well.
    const int32_t souls = Count(CurrencyType::Souls);
    game.Press(*info->WindowController->openButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::Dungeons); }, 120));
    ASSERT_TRUE(game.RunUntil([&] { return game.OpenWindow() == WindowStateType::DungeonEnd; }, kBattleFrames));
    auto* end = game.WindowAs<DungeonEndWindowState>();
    // Stops here on a loss, because the payout checks below only make sense for a win.
    ASSERT_TRUE(end->StateData().isWin) << "the first vault was lost";
    EXPECT_EQ(Count(CurrencyType::Coins) - coins, coinsPromised);
    EXPECT_EQ(Count(CurrencyType::Souls) - souls, soulsPromised);
    EXPECT_EQ(CellFigures(end->WindowController->rewardItemParent.Get()), shown);
    game.Shot("numbers_dungeon_end");

    // The next vault promises a reward of its own, again kept until it is paid.
    game.Press(*end->WindowController->ContinueButtons[0].Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 120));
    // Continue must lead back with the info window already open, without a press on the card.
    ASSERT_EQ(game.OpenWindow(), WindowStateType::DungeonInfo);
    info = game.WindowAs<DungeonInfoWindowState>();
    // Not compared with the first vault's figures, which it may happen to equal; only its staying
    // the same on reopening is checked.
    const std::vector<std::string> next = CellFigures(info->WindowController->rewardItemParent.Get());
    game.Press(*info->WindowController->CloseButtons[0].Get());
    info = PressResourcesCard();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(CellFigures(info->WindowController->rewardItemParent.Get()), next);
}

TEST_F(NumbersAgree, TheIdleWindowShowsEachKindWithItsIconAndClaimGoesGreyOnceClaimed) {
    // Three hours later the game is started again: the time away has built up idle income.
    game_->Quit();
    // The new game is constructed before the assignment destroys the old one, which is why Quit
    // comes before this line.
    game_ = std::make_unique<DungeonGame>(folder_.path);
    // Passes false where SetUp passed true, over the same folder, so this boot carries on from the
    // first one's store.
    ASSERT_TRUE(game_->Boot(23, false, dungeonscenario::StartMoment().AddHours(3.0)));
    DungeonGame& game = *game_;
    auto* idle = TheMain().IdleRewardManager();
    // Without income the claim check would pass trivially, with a pending sum of zero.
    ASSERT_GT(idle->ClaimableCoins(), 0);

    // The window may have opened by itself after the time away; the button is pressed only if it
    // has not.
    if (game.OpenWindow() != WindowStateType::IdleRewards) {
        game.RunFrames(30);
        game.Press(*MainView().GetOfflineRewardPanelButton());
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.OpenWindow() == WindowStateType::IdleRewards; }, 60));
    auto* window = game.WindowAs<IdleRewardWindowState>();
    auto* view = window->WindowController.Get();
    ASSERT_NE(view, nullptr);
    game.RunFrames(30);
    EXPECT_EQ(view->talentRule->Icon->sprite, "Icon_Reward_TalentToken");
    EXPECT_EQ(view->cardRule->Icon->sprite, "Icon_Reward_Hero");
    EXPECT_EQ(view->coinRule->Icon->sprite, "Icon_Coin");
    WindowActionButton& claim = *view->claimButton.Get();
    EXPECT_TRUE(claim.IsInteractable());
    game.Shot("numbers_idle_before_claim");

    const int32_t coins = Count(CurrencyType::Coins);
    // Read right before the press, because frames have run since the first check. With 500 coins
    // and 90 pending, the claim must leave 590 coins and 0 pending.
    const int32_t pending = idle->ClaimableCoins();
    game.Press(claim);
    game.RunFrames(5);
    EXPECT_EQ(Count(CurrencyType::Coins), coins + pending);
    EXPECT_EQ(game.OpenWindow(), WindowStateType::IdleRewards) << "the window stays open after a claim";
    EXPECT_EQ(idle->ClaimableCoins(), 0);
    EXPECT_FALSE(claim.IsInteractable()) << "Claim stays live with nothing to claim";
    game.Shot("numbers_idle_after_claim");
}

TEST_F(NumbersAgree, TheSummonButtonsSoulCountMovesWithTheTopCounter) {
    DungeonGame& game = *game_;
    game.RunFrames(30);
    auto* panel = Code::Core::UIHelper::Instance->currencyPanel.Get();
    ASSERT_NE(panel, nullptr);
    engine::Label& top = *panel->soulsCurrencyText.Get();
    engine::Label& summon = *MainView().GetInventoryController()->soulCountText.Get();
    // Compares the visible text without its markup, so "<b>12</b>" and "12" agree, while a
    // different number format would not.
    auto figure = [](engine::Label& label) { return engine::RichText::StripTags(label.GetText()); };
    ASSERT_EQ(figure(summon), figure(top));

    // Souls come in from the battle and go out with summons; at no frame do the two differ.
    TheMain().CurrencyManager()->ChangeCurrency(40, CurrencyType::Souls);
    // Mismatches are counted instead of asserted one by one, so a drift gives a single failure
    // that tells how many frames it lasted.
    int differing = 0;
    // 1,200 frames with a press at frames 0, 120 and so on up to 1,080, so at most ten summons; a
    // turn is skipped while one is still running. The comparison follows RunFrame, which gives
    // both labels that frame to catch up.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (frame % 120 == 0 && !MainView().GetInventoryController()->IsSummoning())
            game.Press(*MainView().GetInventoryController()->summonButton.Get());
        game.RunFrame();
        if (figure(summon) != figure(top)) ++differing;
    }
    EXPECT_EQ(differing, 0) << "the summon button's count ran apart from the top counter";
}

TEST_F(NumbersAgree, AnAltarAtItsTopLevelOffersNoUpgradeAndShowsItsChances) {
    DungeonGame& game = *game_;
    auto* altar = TheMain().AltarManager();
    // Raises the altar through its manager, completing each upgrade at once, until it reports its
    // top level.
    while (!altar->IsMaxLevel()) {
        altar->UpgradePlatform();
        altar->CompleteUpgrade();
    }
    // Plenty of coins, so a missing upgrade hint cannot be put down to a lack of money.
    TheMain().CurrencyManager()->ChangeCurrency(10'000'000, CurrencyType::Coins);
    // The level changed without any press on the page, so the page is left and entered again
    // before its button is looked at.
    VisitDungeonsAndReturn();

    auto* look = MainView().altarLevelButtonVisualController.Get();
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->arrowImg->GetObject().IsActiveInHierarchy()) << "\"Upgrade!\" at the top level";
    EXPECT_FALSE(look->notificationBadge->IsActiveInHierarchy()) << "a red dot at the top level";

    game.Press(*MainView().GetSummonButton());
    ASSERT_TRUE(game.RunUntil([&] { return game.OpenWindow() == WindowStateType::SummonUpgrade; }, 60));
    auto* view = game.WindowAs<SummonUpgradeWindowState>()->WindowController.Get();
    game.RunFrames(30);
    // Also keeps the loop below from passing on an empty map.
    ASSERT_EQ(view->summonProbabilityItems.size(), 8u);
    for (const auto& [rarity, rowRef] : view->summonProbabilityItems) {
        Code::UI::SummonProbabilityItemUI& row = *rowRef.Get();
        // The wash must really be showing, or its order and transparency would prove nothing.
        ASSERT_TRUE(row.ImgCompleteFill->GetObject().IsActiveInHierarchy());
        // The wash lies under the name and the chance, and lets the row show through.
        EXPECT_LT(row.ImgCompleteFill->GetTransform().GetSiblingIndex(),
                  row.probabilityNameText->GetTransform().GetSiblingIndex());
        // Siblings are drawn in index order, so a wash at index 0 lies beneath a text at index 1.
        EXPECT_LT(row.ImgCompleteFill->GetTransform().GetSiblingIndex(),
                  row.currentProbabilityText->GetTransform().GetSiblingIndex());
        // An alpha of 1 would be opaque; below 0.5, more of the row than of the wash comes
        // through.
        EXPECT_LT(row.ImgCompleteFill->color.a, 0.5f);
        EXPECT_FALSE(row.probabilityNameText->GetText().empty());
    }
    game.Shot("numbers_altar_max");
}

}  // namespace
