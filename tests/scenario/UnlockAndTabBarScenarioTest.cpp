// The unlock announcements and the bottom tab bar in the real game, headless and driven by
// pointer presses. A fresh store (its tutorial steps marked done) plays the first stage: the
// first slot's announcement waits behind the open altar window, opens when it closes, and its
// button hands the slot to the next summon; every analytics report of the won stage, the altar
// upgrade and a lost stage goes out with its fields; a restart announces nothing again. A store
// seeded past the dungeons' gate announces them, the button leads to the dungeon page, and the
// tab bar switches pages both ways; past every gate it shows each page.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/data/enums/ItemType.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TutorialSaveState.h"
#include "src/progression/UnlockManager.h"
#include "src/progression/SavedRecord.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/states/TalentsState.h"
#include "src/progression/ItemManager.h"
#include "src/abilities/InventorySaveData.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/DungeonManager.h"
#include "src/data/enums/DungeonType.h"
#include "engine/json/Json.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"
#include "src/screens/windows/UnlockWindowState.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/screens/views/InventoryController.h"
#include "tests/scenario/PlayedGame.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::StateManagement::GameStateType;
using Code::StateManagement::UnlockWindowState;
using engine::AnalyticsKind;
using engine::AnalyticsReport;

// The fixture for tests that press through the real game and then read back windows, pages,
// toasts, log lines and analytics reports. A test calls Seed first and Boot after it, because Seed
// writes the records the booted game starts from. Restart keeps the same store, which is how a
// test shows that a taken announcement stays taken.
class UnlockScenario : public scenario::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // Without the variable shots_ stays empty, and every Shot returns before it runs a frame.
        if (const char* shots = std::getenv("SOULMARCH_SCENARIO_SHOTS")) shots_ = shots;
        // The reports are reached through static calls and belong to no single game, so they are
        // emptied here. Otherwise exact counts, such as one LevelCompleted, could include reports
        // from a test run earlier in the same process.
        engine::AnalyticsService::ClearReports();
    }
    // Writes to the test's store before the game opens it.
    template <class F>
    void Seed(F&& write) {
        // SavedRecord::Write below is given no store, so the test's store has to be the current
        // one before any record is written.
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        Code::Managers::TutorialSaveState tutorial;
        tutorial.isSummonCompleted = tutorial.isEquipCompleted = tutorial.isSellCompleted = true;
        tutorial.isAltarUpgradeCompleted = tutorial.isMeleeBuffSummon = tutorial.isDungeonCompleted = true;
        tutorial.isHeroCompleted = tutorial.isTalentsCompleted = true;
        tutorial.isDungeonHeroCompletedFirstStep = tutorial.isDungeonHeroCompletedSecondStep = true;
        // Written before the callback runs, so a callback that sets TutorialSaveState itself has
        // the last word.
        Code::Managers::SavedRecord::Write("TutorialSaveState", tutorial, true);
        write(engine::Prefs::Current());
        engine::Prefs::Current().Flush();
        // Lets go of the store after the flush, so that no current store is left over from seeding
        // when the game boots.
        engine::Prefs::SetCurrent(nullptr);
    }
    // Marks a stage as the last one won. The wave id is the stage id followed by the digit 5:
    // stage 110 gives wave 1105, stage 310 gives 3105.
    static void StageDone(engine::Prefs& store, int32_t stage) {
        Code::Managers::StageSaveData record;
        record.lastCompletedStageID = stage;
        record.lastCompletedWaveID = stage * 10 + 5;
        store.SetString("StageSaveData", engine::WriteJson(record));
    }
    void Shot(const std::string& name) {
        if (shots_.empty()) return;
        engine::Graphics::Get().RequestScreenshot(std::filesystem::path(shots_) / (name + ".png"));
        // The screenshot is only requested above; this frame gives the renderer a chance to draw
        // and take it. A run with shots on is therefore one frame longer for each shot.
        engine_->RunFrame();
    }
    // The toast's current text, or an empty string while there is no popup or label, so that a
    // comparison fails with a message instead of dereferencing null.
    static std::string Toast() {
        auto* popup = Code::UI::InfoTextPopup::Instance.Get();
        return popup && popup->infoText ? popup->infoText->GetText() : std::string();
    }
    // Reports None until the current state has been entered, so waiting for a page to equal some
    // type also waits out the change to it.
    static GameStateType Page() {
        auto* page = Game().GameStateManager->CurrentState;
        return page && page->IsEntered() ? page->Type : GameStateType::None;
    }
    static UnlockWindowState& UnlockWindow() {
        // Looked up by type rather than taken from CurrentState, so its pending data can be read
        // while another window is the open one.
        return *dynamic_cast<UnlockWindowState*>(Game().WindowStateManager->GetState(WindowStateType::Unlock));
    }
    // Waits for the announcement's animation, then presses its button.
    void TakeAnnouncement() {
        // A failed ASSERT leaves only this helper, not the calling test; the checks after each
        // call are what show whether the announcement was really taken.
        ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 300));
        auto* view = UnlockWindow().WindowController.Get();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(RunUntil([&] { return view->IsAnimationDone(); }, 300));
        Press(view->openUnlockedButton.Get());
    }
    bool Logged(const std::string& line) const { return env_->Logged(line); }
    // Copies of the reports of one kind whose name matches exactly, in the order they were sent,
    // so index 0 is the earliest. Level reports are asked for without a name and match only if
    // theirs is empty.
    static std::vector<AnalyticsReport> ReportsOf(AnalyticsKind kind, const std::string& name = {}) {
        std::vector<AnalyticsReport> found;
        for (const auto& report : engine::AnalyticsService::Reports())
            if (report.kind == kind && report.name == name) found.push_back(report);
        return found;
    }

    // The folder for screenshots; empty turns them off.
    std::string shots_;
};

// Int and Text fix the type a report's value must have as well as its content: Int(5) and
// Text("5") do not compare equal. Wave events carry their numbers as text, the won stage carries
// its wave as an integer.
engine::AnalyticsValue Int(int64_t v) { return engine::AnalyticsValue(v); }
engine::AnalyticsValue Text(const std::string& v) { return engine::AnalyticsValue(v); }

TEST_F(UnlockScenario, TheFirstSlotIsAnnouncedAfterTheOpenWindowLeadsToTheNextSummonAndIsReportedOnce) {
    // The first slot holds the strongest soldier card, as summoning would give in time.
    Seed([](engine::Prefs& store) {
        const auto items = Code::Data::GameplayData::ItemCollection::Load();
        const Code::Data::GameplayData::ItemData* best = nullptr;
        // Keeps the highest tier; the strict comparison lets the first of equals stand, so soldier
        // tiers 1, 3, 3 pick the second row. The pointer stays valid because items lives to the
        // end of the lambda.
        for (const auto& row : items.itemsSourceData)
            if (row.type == Code::Data::GameplayData::ItemType::MeleeUnit && (!best || row.tier > best->tier)) best = &row;
        ASSERT_NE(best, nullptr);
        Code::Data::GameplayData::ItemInstance card(*best);
        card.SetRuntimeData(60, 60);
        Code::Systems::InventorySaveData inventory;
        inventory.inventory.Set(Code::Data::GameplayData::ItemType::MeleeUnit, card);
        store.SetString(Code::Systems::InventorySaveData::SaveKey, inventory.ToJson());
    });
    Boot();
    RunFrames(30);
    // No stage record was seeded, so play begins at the first stage. Its id is 101 here, while the
    // reports below call it level 1, and 102 level 2.
    EXPECT_EQ(Game().StageManager()->CurrentStage->id, 101);

    // A locked tab answers a press with its condition in the toast; the page stays.
    Press(scenario::TabButton(GameStateType::Hero));
    RunFrames(3);
    EXPECT_EQ(Toast(), "Beat Lava Steps");
    EXPECT_EQ(Page(), GameStateType::MainGameplay);
    Shot("tabbar_main_locked");
    RunSeconds(6.f);
    Shot("battle_above_the_panel");

    // The altar window is open while the first stage is won; the upgrade is bought there.
    Game().CurrencyManager()->AddCurrency(100000, CurrencyType::Coins);
    Press(View()->summonPanelButton.Get());
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::SummonUpgrade; }, 60));
    auto* altarWindow = Window<Code::StateManagement::SummonUpgradeWindowState>()->WindowController.Get();
    ASSERT_NE(altarWindow, nullptr);
    // Gives the window time to slide in, so the press lands on the button where it comes to rest.
    RunFrames(40);
    Press(altarWindow->upgradeButton.Get());
    RunFrames(5);
    // Stops the test unless exactly one report went out, which also makes altar[0] valid further
    // down.
    ASSERT_EQ(ReportsOf(AnalyticsKind::Event, "AltarUpgradeStarted").size(), 1u);
    // The test accepts either outcome of the upgrade press, window kept or closed, but the window
    // has to be open when the stage is won, so it is opened again if needed.
    if (OpenWindow() != WindowStateType::SummonUpgrade) {
        Press(View()->summonPanelButton.Get());
        ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::SummonUpgrade; }, 60));
    }

    ASSERT_TRUE(RunUntil([] { return Game().StageManager()->LastFinishedStageID() == 101; }, 60 * 300)) << "stage 101 not won";
    // An announcement that wrongly opened over the window would need some frames to appear;
    // checking at once would prove little.
    RunFrames(120);
    EXPECT_EQ(OpenWindow(), WindowStateType::SummonUpgrade) << "the announcement waits; it never opens over a window";
    // Shows that an announcement is pending and held back only by the open window. Without this,
    // the check above would also pass if nothing had been queued.
    ASSERT_TRUE(UnlockWindow().CanOpen());
    EXPECT_EQ(UnlockWindow().PendingUnlockData()->unlockedMetaState, Code::Managers::UnlockMetaFeature::MeleeBuff);

    // Closed by its X, the altar window gives way to the announcement.
    auto* view = Window<Code::StateManagement::SummonUpgradeWindowState>()->WindowController.Get();
    ASSERT_FALSE(view->CloseButtons.empty());
    Press(view->CloseButtons.front().Get());
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 120));
    auto* unlockView = UnlockWindow().WindowController.Get();
    EXPECT_EQ(unlockView->headerText->GetText(), "NEW CONTENT");
    EXPECT_EQ(unlockView->unlockedText->GetText(), "Melee Buff");
    RunSeconds(2.f);
    Shot("unlock_window");
    TakeAnnouncement();
    RunFrames(10);
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    EXPECT_TRUE(Game().UnlockManager()->IsContentUnlocked("MeleeBuff"));

    // The next summon brings a card for the new slot.
    Game().CurrencyManager()->AddCurrency(1000, CurrencyType::Souls);
    RunFrames(10);
    Press(View()->inventoryController->summonButton.Get());
    // The plain card window is expected, not the compare one: the seeded inventory holds only a
    // MeleeUnit card, so the new slot has nothing to set beside this card.
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::ItemInfo; }, 600));
    auto card = Game().ItemManager()->GetCachedItem();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, Code::Data::GameplayData::ItemType::MeleeBuff);
    // Goes to no window at all, without pressing Equip, so the card is left undecided and the
    // battle carries on.
    Game().WindowStateManager->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));

    // The second stage is lost: every soldier falls.
    ASSERT_TRUE(RunUntil([] { return Code::Systems::MainGameplaySystem::Instance && !Code::Systems::MainGameplaySystem::Instance->GetAllyUnits().empty(); }, 600));
    RunFrames(60);
    // Soldiers fielded after the first blow (the stronger first chapter keeps its army standing
    // longer) fall too, until the stage is reported lost.
    ASSERT_TRUE(RunUntil([] {
        if (Code::Systems::MainGameplaySystem::Instance)
            for (const auto& unit : Code::Systems::MainGameplaySystem::Instance->GetAllyUnits())
                if (auto* u = unit.Get(); u && u->IsAlive()) u->TakeDamage(1.0e9f, false, false, {}, {});
        return !ReportsOf(AnalyticsKind::LevelFailed).empty();
    }, 60 * 60)) << "stage 102 not lost";

    // Every report with its fields.
    const auto starts = ReportsOf(AnalyticsKind::LevelStarted);
    // At least two, since the battle may start further stages; only the first two are looked at.
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[0].level, 1);
    EXPECT_EQ(starts[1].level, 2);
    EXPECT_TRUE(Logged("Logged event - EVENT StageStart_1"));
    const auto waveStarts = ReportsOf(AnalyticsKind::Event, "WaveStart");
    const auto waveEnds = ReportsOf(AnalyticsKind::Event, "WaveFinished");
    // Five waves of the won stage and at least one of the next. The loop checks the first five, so
    // wave 3 is read at index 2 with the parameters "1" and "3".
    ASSERT_GE(waveStarts.size(), 6u);
    ASSERT_GE(waveEnds.size(), 6u);
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE(w);
        const engine::AnalyticsParams params{{"Stage Number", Text("1")}, {"Wave Number", Text(std::to_string(w))}};
        EXPECT_EQ(waveStarts[w - 1].level, 1);
        EXPECT_EQ(waveStarts[w - 1].params, params);
        EXPECT_EQ(waveEnds[w - 1].level, 1);
        EXPECT_EQ(waveEnds[w - 1].params, params);
        EXPECT_TRUE(Logged("Logged event - EVENT WaveStart_" + std::to_string(w) + " in Stage 1"));
        EXPECT_TRUE(Logged("Logged event - EVENT WaveFinished_" + std::to_string(w) + " in Stage 1"));
    }
    const auto won = ReportsOf(AnalyticsKind::LevelCompleted);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].level, 1);
    ASSERT_EQ(won[0].params.size(), 2u);
    EXPECT_EQ(won[0].params[0], (std::pair<std::string, engine::AnalyticsValue>{"Wave Number", Int(5)}));
    EXPECT_EQ(won[0].params[1].first, "Stage Trials");
    // The number of trials is not fixed by the test; it is read from the report and must reappear
    // in the log line. The same goes for the wave and trials of the lost stage, as the wave
    // depends on when the soldiers fell.
    const int64_t trials = std::get<int64_t>(won[0].params[1].second);
    EXPECT_TRUE(Logged("Logged event - EVENT StageWon_1 in Wave 5 trails " + std::to_string(trials)));
    const auto altar = ReportsOf(AnalyticsKind::Event, "AltarUpgradeStarted");
    EXPECT_EQ(altar[0].level, 1);
    EXPECT_EQ(altar[0].params, (engine::AnalyticsParams{{"Altar Level", Text("2")}}));
    EXPECT_TRUE(Logged("Logged event - EVENT AltarUpgradeStarted_Altar Level 2 CurrentStage 1"));
    const auto lost = ReportsOf(AnalyticsKind::LevelFailed);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].level, 2);
    ASSERT_EQ(lost[0].params.size(), 2u);
    EXPECT_EQ(lost[0].params[0].first, "Wave Number");
    EXPECT_EQ(lost[0].params[1].first, "Stage Trials");
    EXPECT_TRUE(Logged("Logged event - EVENT StageLost_2 in Wave " + std::to_string(std::get<int64_t>(lost[0].params[0].second)) +
                       " trails " + std::to_string(std::get<int64_t>(lost[0].params[1].second))));

    // A new session on the store: the slot stays taken and nothing is announced again.
    Restart();
    RunSeconds(3.f);
    // Only an announcement is ruled out, not every window, because the undecided card was left
    // behind in the last session.
    EXPECT_NE(OpenWindow(), WindowStateType::Unlock);
    EXPECT_TRUE(Game().UnlockManager()->IsContentUnlocked("MeleeBuff"));
}

TEST_F(UnlockScenario, TheDungeonsAnnouncementLeadsToTheirPageAndTheTabBarSwitchesPagesBothWays) {
    // Seeded: the stage that opens the dungeons won, every earlier announcement taken.
    Seed([](engine::Prefs& store) {
        StageDone(store, 110);
        scenario::TakeEveryUnlock(store);
        // Has to follow TakeEveryUnlock, which would otherwise mark this announcement as taken
        // again.
        store.DeleteKey("Dungeons");
        store.SetString("DungeonSaveData", "");
    });
    Boot();
    // The stage is already won at this point, so this shows that winning alone does not open the
    // tab; taking the announcement does.
    EXPECT_FALSE(scenario::TabOf(GameStateType::DungeonsSelection)->IsUnlockedTab()) << "not before the announcement is taken";
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 300));
    EXPECT_EQ(UnlockWindow().PendingUnlockData()->unlockedMetaState, Code::Managers::UnlockMetaFeature::Dungeons);
    TakeAnnouncement();
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::DungeonsSelection; }, 300)) << "the button leads to the page";
    EXPECT_TRUE(scenario::TabOf(GameStateType::DungeonsSelection)->IsUnlockedTab());
    // The bar must follow a page change that came from the announcement's button and not from a
    // press on the tab.
    EXPECT_EQ(scenario::TabBar()->CurrentActiveButton.Get(), scenario::TabOf(GameStateType::DungeonsSelection));

    // Back to the battle by its tab: the first dungeon line is announced there in turn.
    Press(scenario::TabButton(GameStateType::MainGameplay));
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::MainGameplay; }, 300));
    EXPECT_EQ(scenario::TabBar()->CurrentActiveButton.Get(), scenario::TabOf(GameStateType::MainGameplay));
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 300));
    EXPECT_EQ(UnlockWindow().PendingUnlockData()->contentDescription, "Resources Dungeon");
    RunSeconds(2.f);
    Shot("unlock_window_dungeon");
    TakeAnnouncement();
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::DungeonsSelection; }, 300));
    EXPECT_TRUE(Game().DungeonManager()->IsDungeonUnlocked(Code::Data::GameplayData::DungeonType::Resources));

    // And by the tabs both ways again.
    Press(scenario::TabButton(GameStateType::MainGameplay));
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::MainGameplay; }, 300));
    // Leaves time for a third announcement to show up before the check that there is none.
    RunSeconds(1.f);
    EXPECT_EQ(OpenWindow(), WindowStateType::None) << "nothing more to announce";
    Press(scenario::TabButton(GameStateType::DungeonsSelection));
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::DungeonsSelection; }, 300));

    // A restart announces neither again.
    Restart();
    RunSeconds(3.f);
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    EXPECT_TRUE(scenario::TabOf(GameStateType::DungeonsSelection)->IsUnlockedTab());
}

TEST_F(UnlockScenario, PastEveryGateEachTabOpensItsPageAndTheBarStaysClearOfThePages) {
    Seed([](engine::Prefs& store) {
        StageDone(store, 310);
        scenario::TakeEveryUnlock(store);
    });
    Boot();
    RunSeconds(1.f);
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    Shot("tabbar_main");
    // The battle page comes last because the game starts on it; placed first, its wait would
    // succeed even if the press did nothing.
    const std::pair<GameStateType, const char*> pages[] = {{GameStateType::DungeonsSelection, "tabbar_dungeons"},
                                                           {GameStateType::Hero, "tabbar_heroes"},
                                                           {GameStateType::Talents, "tabbar_talents"},
                                                           {GameStateType::MainGameplay, "tabbar_back_to_main"}};
    for (const auto& [page, shot] : pages) {
        SCOPED_TRACE(shot);
        Press(scenario::TabButton(page));
        ASSERT_TRUE(RunUntil([page] { return Page() == page; }, 300));
        // Gives the pressed tab time to reach its selected width, which is compared exactly below.
        RunSeconds(0.5f);
        EXPECT_EQ(scenario::TabBar()->CurrentActiveButton.Get(), scenario::TabOf(page));
        EXPECT_EQ(scenario::TabOf(page)->GetLayoutWidth(), scenario::TabOf(page)->selectedMinWidth);
        Shot(shot);
    }
}

}  // namespace
