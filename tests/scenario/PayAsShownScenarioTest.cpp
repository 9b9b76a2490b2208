// What a dungeon window shows is what its buttons pay, reached by presses on the real first
// scene: the hero dungeon's info window shows the cards its Sweep pays and the cards its Enter
// pays, each hero's cards on a tile of that hero, both kept over a restart; the sweep pays
// exactly those tiles and the end window shows them again. The idle window offers hero cards only
// once a hero can take them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Label.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/IdleRewardSaveData.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/WindowActionButton.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/DungeonSaveData.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/TutorialSaveState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/windows/DungeonEndWindowController.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowController.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/widgets/items/RewardItemUI.h"
#include "tests/scenario/DungeonGame.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using dungeonscenario::DungeonGame;

// One reward tile as drawn: its icon and its count.
using Tile = std::pair<std::string, std::string>;

// The row of what the Sweep button pays, found by its name in the window.
engine::SceneObject* SweepRow(DungeonInfoWindowController& view) {
    engine::Transform* row = view.GetObject().GetTransform().Find("Container/SweepRewards");
    return row ? &row->GetObject() : nullptr;
}

std::vector<Tile> TilesUnder(engine::SceneObject* row) {
    std::vector<Tile> tiles;
    if (!row || !row->IsActiveInHierarchy()) return tiles;
    engine::Transform& t = row->GetTransform();
    for (size_t i = 0; i < t.GetChildCount(); ++i) {
        auto* cell = t.GetChild(i).GetObject().GetComponent<Code::UI::RewardItemUI>();
        if (!cell) continue;
        tiles.emplace_back(cell->rewardIcon->sprite, cell->rewardCount->GetText());
    }
    return tiles;
}

// The hero line once cleared to its first dungeon with both keys, heroes of the second chapter
// unlocked (Hunter and Knight), every lesson learnt.
void SeedHeroLine(engine::Prefs& store) {
    Code::Managers::StageSaveData stage;
    stage.lastCompletedStageID = 207;
    stage.lastCompletedWaveID = 2075;
    store.SetString(Code::Managers::StageManager::SaveKey, engine::WriteJson(stage));
    Code::Managers::DungeonSaveData line;
    line.isResourceUnlocked = line.isHeroUnlocked = line.isTalentUnlocked = true;
    line.heroDungeonProgress = 1;
    line.heroRemainingCount = 2;
    line.lastResetTimeTicks = dungeonscenario::StartMoment().Ticks();
    store.SetString(Code::Managers::DungeonManager::SaveKey, engine::WriteJson(line));
}

class DungeonPay : public ::testing::Test {
protected:
    void Boot() {
        game_ = std::make_unique<DungeonGame>(folder_.path());
        ASSERT_TRUE(game_->Boot(23, !booted_, dungeonscenario::StartMoment(), [this](engine::Prefs& store) {
            if (!booted_) SeedHeroLine(store);
        }));
        booted_ = true;
    }
    void Restart() {
        game_.reset();
        Boot();
    }
    DungeonInfoWindowState& OpenHeroLine() {
        auto* tab = scenario::TabButton(GameStateType::DungeonsSelection);
        EXPECT_NE(tab, nullptr);
        game_->Press(*tab);
        EXPECT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::DungeonsSelection); }, 120));
        game_->RunFrames(60);
        auto* page = game_->PageAs<DungeonsSelectionState>();
        game_->Press(*page->Controller->heroDungeonItem->gameActionButton.Get());
        EXPECT_EQ(game_->OpenWindow(), WindowStateType::DungeonInfo);
        game_->RunFrames(10);
        return *game_->WindowAs<DungeonInfoWindowState>();
    }
    int32_t Cards(const std::string& icon) {
        // The icon names the hero: "Icon_Card_" and the hero's name.
        const std::string hero = icon.substr(std::string("Icon_Card_").size());
        auto type = engine::EnumFromText<CurrencyType>(hero);
        return type ? game_->TheMain().CurrencyManager()->GetCurrencyCount(*type) : -1;
    }

    testsupport::TempFolder folder_{"dungeon_pay"};
    std::unique_ptr<DungeonGame> game_;
    bool booted_ = false;
};

TEST_F(DungeonPay, TheHeroDungeonWindowShowsWhatEachButtonPaysHeroByHeroKeptOverARestart) {
    Boot();
    DungeonInfoWindowState& info = OpenHeroLine();
    DungeonInfoWindowController& view = *info.WindowController.Get();
    const std::vector<Tile> enter = TilesUnder(view.rewardItemParent.Get());
    engine::SceneObject* sweepRow = SweepRow(view);
    ASSERT_NE(sweepRow, nullptr) << "the window shows nothing of what its Sweep pays";
    const std::vector<Tile> sweep = TilesUnder(sweepRow);
    ASSERT_FALSE(enter.empty());
    ASSERT_FALSE(sweep.empty());

    // Each tile is one hero's cards, told by that hero's own icon, whose letters are neither the
    // key's nor another hero's.
    const auto& sprites = engine::SpriteCatalog::Shared();
    const std::string keyLetter = sprites.Find("Icon_Reward_KeyRed")->letter;
    for (const auto* row : {&enter, &sweep}) {
        std::vector<std::string> letters;
        for (const auto& [icon, count] : *row) {
            EXPECT_EQ(icon.rfind("Icon_Card_", 0), 0u) << icon << " does not say whose cards these are";
            EXPECT_GT(std::stoi(count), 0);
            const auto* sprite = sprites.Find(icon);
            ASSERT_NE(sprite, nullptr) << icon;
            EXPECT_NE(sprite->letter, keyLetter) << icon;
            EXPECT_EQ(std::find(letters.begin(), letters.end(), sprite->letter), letters.end()) << icon;
            letters.push_back(sprite->letter);
        }
    }

    // Shown once, kept: a restart and a new opening show the same tiles.
    Restart();
    DungeonInfoWindowState& again = OpenHeroLine();
    EXPECT_EQ(TilesUnder(again.WindowController->rewardItemParent.Get()), enter);
    EXPECT_EQ(TilesUnder(SweepRow(*again.WindowController.Get())), sweep);

    // The sweep pays those tiles, hero by hero, and the end window shows the same tiles.
    std::vector<int32_t> before;
    for (const auto& [icon, count] : sweep) before.push_back(Cards(icon));
    game_->Press(*again.WindowController->sweepButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::DungeonEnd);
    game_->RunFrames(5);
    auto* end = game_->WindowAs<DungeonEndWindowState>();
    EXPECT_EQ(TilesUnder(end->WindowController->rewardItemParent.Get()), sweep);
    for (size_t i = 0; i < sweep.size(); ++i)
        EXPECT_EQ(Cards(sweep[i].first) - before[i], std::stoi(sweep[i].second)) << sweep[i].first;

    // The win of the next dungeon still promises what it showed.
    game_->Press(*end->WindowController->ContinueButtons[0].Get());
    game_->RunFrames(30);
    game_->RunUntil([&] { return game_->OpenWindow() == WindowStateType::None; }, 60);
    auto* page = game_->PageAs<DungeonsSelectionState>();
    ASSERT_NE(page, nullptr);
    game_->Press(*page->Controller->heroDungeonItem->gameActionButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::DungeonInfo);
    EXPECT_EQ(TilesUnder(game_->WindowAs<DungeonInfoWindowState>()->WindowController->rewardItemParent.Get()), enter);
}

// After a sweep of the hero dungeon, the hero dungeon's last lesson (the heroes tab) waits for the
// end window to close, then points at the heroes tab; on the heroes page nothing of the end window
// is left.
class HeroLineLesson : public DungeonPay {};

TEST_F(HeroLineLesson, AfterASweepTheHeroesTabLessonWaitsForTheEndWindowAndPointsAtTheTab) {
    game_ = std::make_unique<DungeonGame>(folder_.path());
    ASSERT_TRUE(game_->Boot(23, true, dungeonscenario::StartMoment(), [](engine::Prefs& store) {
        SeedHeroLine(store);
        Code::Managers::TutorialSaveState tutorial = *engine::ReadJson<Code::Managers::TutorialSaveState>(
            store.GetString(Code::Managers::TutorialManager::SaveKey, ""));
        tutorial.isDungeonHeroCompletedSecondStep = false;
        store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));
    }));
    DungeonInfoWindowState& info = OpenHeroLine();
    game_->Press(*info.WindowController->sweepButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::DungeonEnd);
    engine::Ref<DungeonEndWindowController> endView = game_->WindowAs<DungeonEndWindowState>()->WindowController;
    game_->RunFrames(60);
    game_->Shot("sweep_end_window");
    // The end window is the player's to close: no lesson darkens it or points past it.
    EXPECT_FALSE(scenario::HandPoint().has_value()) << "a lesson points while the end window is open";
    EXPECT_FALSE(Code::Core::UIHelper::Instance->TutorialDarken->IsActiveInHierarchy());

    game_->Press(*endView->ContinueButtons[0].Get());
    ASSERT_TRUE(game_->RunUntil([&] { return game_->OpenWindow() == WindowStateType::None; }, 30));
    EXPECT_FALSE(endView) << "the closed end window is still there";
    // Now the lesson starts, its hand on the heroes tab.
    auto* heroesTab = scenario::TabButton(GameStateType::Hero);
    ASSERT_NE(heroesTab, nullptr);
    std::optional<engine::Vector2> at;
    ASSERT_TRUE(game_->RunUntil([&] { return (at = scenario::HandPoint()).has_value(); }, 120)) << "no lesson after the end window";
    game_->RunFrames(60);
    at = scenario::HandPoint();
    ASSERT_TRUE(at.has_value());
    game_->Shot("sweep_heroes_lesson");
    engine::Vector3 corners[4];
    engine::RectOf(heroesTab->GetObject()).GetWorldCorners(corners);
    engine::Canvas* canvas = engine::Canvas::Owning(heroesTab->GetObject());
    engine::Camera* camera = canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr;
    const engine::Vector2 low = engine::CanvasPoints::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 high = engine::CanvasPoints::WorldToScreenPoint(camera, corners[2]);
    EXPECT_TRUE(at->x >= std::min(low.x, high.x) && at->x <= std::max(low.x, high.x) && at->y >= std::min(low.y, high.y) &&
                at->y <= std::max(low.y, high.y))
        << "the hand points at " << at->x << "," << at->y << ", the heroes tab spans " << low.x << "," << low.y << " to "
        << high.x << "," << high.y;

    ASSERT_TRUE(scenario::PressWhereTheHandPoints(game_->Engine()));
    ASSERT_TRUE(game_->RunUntil([&] { return game_->PageIs(GameStateType::Hero); }, 120));
    game_->RunFrames(30);
    EXPECT_EQ(game_->OpenWindow(), WindowStateType::None);
    game_->Shot("sweep_heroes_page");
}

// A campaign at a stage, every announcement taken, the idle income stamped now with nothing built
// up, and the developer menu offered.
class IdleCards : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        const auto config = folder_.path() / engine::AnalyticsService::RemoteConfigFileName;
        std::ofstream(config) << R"({"EnableDebug": true})";
        std::string error;
        ASSERT_TRUE(engine::AnalyticsService::LoadRemoteConfig(config, &error)) << error;
        game_ = std::make_unique<DungeonGame>();
        ASSERT_TRUE(game_->Boot(5, true, dungeonscenario::StartMoment(), [this](engine::Prefs& store) {
            Code::Managers::StageSaveData stage;
            stage.lastCompletedStageID = GetParam();
            stage.lastCompletedWaveID = GetParam() * 10 + 5;
            store.SetString(Code::Managers::StageManager::SaveKey, engine::WriteJson(stage));
            Code::Managers::IdleRewardSaveData idle;
            idle.lastTickUtcTicks = dungeonscenario::StartMoment().Ticks();
            store.SetString(Code::Managers::IdleRewardManager::SaveKey, engine::WriteJson(idle));
        }));
        game_->RunFrames(30);
    }
    void TearDown() override {
        game_.reset();
        engine::AnalyticsService::ClearRemoteConfig();
    }
    Code::DebugTools::DebugMenu& Menu() { return *Code::Core::UIHelper::Instance->debugMenu.Get(); }

    testsupport::TempFolder folder_{"idle_cards"};
    std::unique_ptr<DungeonGame> game_;
};

TEST_P(IdleCards, HeroCardsAreOfferedAndPaidOnlyOnceAHeroCanTakeThem) {
    // The developer menu's Unlock all opens the heroes tab whether or not a hero is unlocked yet.
    Code::DebugTools::DebugMenu& menu = Menu();
    game_->Press(*menu.debugButton.Get());
    game_->RunFrames(30);
    game_->Press(*menu.createdButtons.at("Unlock").Get());
    game_->RunFrames(5);
    game_->Press(*menu.Page(Code::DebugTools::DebugMenuPageType::Unlock)->Button("Unlock all"));
    game_->Press(*menu.debugButton.Get());
    game_->RunFrames(30);

    // Two hours away from the game.
    game_->SetPaused(true);
    engine::Clock::SetFixedUtc(dungeonscenario::StartMoment().AddHours(2));
    game_->SetPaused(false);
    game_->RunFrames(5);

    auto* page = game_->PageAs<GameplayState>();
    ASSERT_NE(page, nullptr);
    if (game_->OpenWindow() != WindowStateType::IdleRewards) game_->Press(*page->Controller->idleRewardPanelButton.Get());
    ASSERT_EQ(game_->OpenWindow(), WindowStateType::IdleRewards);
    game_->RunFrames(5);
    auto* view = game_->WindowAs<IdleRewardWindowState>()->WindowController.Get();
    const bool heroUnlocked = GetParam() >= 205;
    const bool cardsShown = view->claimedCardObject->IsActiveInHierarchy();
    EXPECT_EQ(cardsShown, heroUnlocked) << "hero card row at stage " << GetParam();
    EXPECT_EQ(view->cardRuleObject->IsActiveInHierarchy(), heroUnlocked);
    const int32_t offered = game_->TheMain().IdleRewardManager()->ClaimableCards();
    if (heroUnlocked) {
        EXPECT_GT(offered, 0);
    }

    auto hunter = [&] { return game_->TheMain().CurrencyManager()->GetCurrencyCount(CurrencyType::Hunter); };
    const int32_t before = hunter();
    game_->Press(*view->claimButton.Get());
    game_->RunFrames(5);
    // Whatever the window offered is paid: with a hero every offered card reaches a hero, without
    // one none was offered.
    if (cardsShown) {
        EXPECT_EQ(hunter() - before, offered);
    } else {
        EXPECT_EQ(offered, 0) << "cards were built up that no hero can take";
    }
}

// Before the first hero (stage 204) and once the Hunter is unlocked (stage 205).
INSTANTIATE_TEST_SUITE_P(Stages, IdleCards, ::testing::Values(204, 205));

}  // namespace
