// The settings window and the developer menu in the real game, headless on the virtual clock:
// switches pressed at their screen positions, pages of the menu pressed row by row, and the
// wipe of Clear & Quit checked in the store after the game has shut down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/json/Json.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/core/AppTiming.h"
#include "src/core/Main.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyType.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/BaseGameState.h"
#include "src/screens/BaseWindowState.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/windows/SettingsWindowState.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/items/HeroSlotItemUI.h"
#include "src/progression/HeroManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/HeroInfoWindowState.h"
#include "src/screens/windows/HeroInfoWindowStateController.h"
#include "src/widgets/UnitCardItemUI.h"
#include "tests/scenario/UnlocksTaken.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::DebugTools::DebugMenu;
using Code::DebugTools::DebugMenuPageType;
using Code::Managers::SoundManager;
using Code::StateManagement::GameStateType;
using Code::StateManagement::WindowStateType;

// The lower and upper edges of an element on the screen.
std::pair<float, float> ScreenHeight(engine::SceneObject& element) {
    // Two corners are enough, because the min and max below sort them: the result is always lower
    // edge first, whichever corner lies higher.
    engine::Vector3 corners[4];
    engine::RectOf(element).GetWorldCorners(corners);
    engine::Canvas* canvas = engine::Canvas::Owning(element);
    // The root canvas supplies the camera; an element outside any canvas is converted with a null
    // one.
    engine::Camera* camera = canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr;
    const float a = engine::CanvasPoints::WorldToScreenPoint(camera, corners[0]).y;
    const float b = engine::CanvasPoints::WorldToScreenPoint(camera, corners[1]).y;
    return {std::min(a, b), std::max(a, b)};
}

// Each test writes its remote settings first, then calls Boot, plays, and may call Quit and Boot
// again to act out a restart. The store's folder lives as long as the fixture's environment, so a
// second Boot finds what the first run saved.
class DeveloperToolsScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // The store stays closed here, so that a test can write its remote settings before Boot
        // opens both.
        env_.emplace(testsupport::TestEnvironment::Options{.label = "tools", .openStore = false, .appVersion = "1.0.0"});
        folder_ = env_->Folder();
        // The quit request and the mute flags are static and outlive an engine, so they are reset
        // before each test as well as after it.
        engine::App::ClearQuitRequest();
        SoundManager::MusicMuted = SoundManager::SfxMuted = false;
    }
    void TearDown() override {
        // The game must go first: Quit still uses the environment to close the store, and env_ is
        // dropped only at the end.
        Quit();
        Code::Systems::BattleFlow::SetServices(nullptr);
        engine::AnalyticsService::ClearRemoteConfig();
        engine::App::ClearQuitRequest();
        SoundManager::MusicMuted = SoundManager::SfxMuted = false;
        env_.reset();
    }

    // The local remote settings, as the host reads them beside the store.
    void WriteRemoteConfig(const std::string& json) {
        // The folder is made here because this runs before the store is opened; a folder that
        // already exists is no error.
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / engine::AnalyticsService::RemoteConfigFileName) << json;
    }
    // Opens the store and the remote settings as the host does and starts the real first scene.
    void Boot(const std::function<void(engine::Prefs&)>& seed = {}) {
        // The order matters: the store must be open for the seed to write to it, and the seed must
        // be in place before the engine starts and the managers read their saves. A Boot without a
        // seed keeps whatever the last run left.
        env_->OpenStore();
        if (seed) seed(engine::Prefs::Current());
        std::string error;
        // Loading is expected to succeed without a settings file too, since the settings test
        // boots without writing one.
        ASSERT_TRUE(engine::AnalyticsService::LoadRemoteConfig(folder_ / engine::AnalyticsService::RemoteConfigFileName, &error))
            << error;
        // A fixed seed gives every start the same sequence of random draws, so a run can be
        // repeated.
        engine::Random::InitState(11);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        // Templates and scenes are registered before the load, which looks for the first scene
        // among them.
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        // The instance is empty until the scene has made it, and its managers count only once it
        // is initialised, so each step is checked before the next is read. The wait ends when the
        // main page is fully entered, or fails after 600 frames.
        ASSERT_TRUE(RunUntil([] {
            Main* main = Main::Instance.Get();
            auto* page = main && main->IsInitialised() ? main->GameStateManager->CurrentState : nullptr;
            return page && page->Type == GameStateType::MainGameplay && page->IsEntered();
        }, 600));
        RunFrames(10);
    }
    // The opening tutorial of a fresh game darkens the screen until its first summon is equipped;
    // this plays it where its hand points, so the rest of the screen takes presses.
    void PlayOpeningTutorial() {
        ASSERT_TRUE(scenario::PlayOpeningTutorial(*engine_));
        RunFrames(60);
    }
    // The host's quit path: every component hears the quit, then the engine and the store go.
    void Quit() {
        // A test may have quit already when TearDown calls this again; with no engine there is
        // nothing left to do.
        if (!engine_) return;
        // The store is closed last because components still save while they hear the quit and the
        // engine is taken down.
        engine_->NotifyQuit();
        engine_.reset();
        Code::Systems::BattleFlow::SetServices(nullptr);
        env_->CloseStore();
    }

    // The frame count is a limit: the result is false when the condition has not come true within
    // it.
    bool RunUntil(const std::function<bool()>& pred, int frames) { return scenario::RunUntil(*engine_, pred, frames); }
    void RunFrames(int frames) { scenario::RunFrames(*engine_, frames); }
    void Press(engine::Component& target) {
        // A failed ASSERT leaves only this helper, so the press is skipped but the calling test
        // runs on with the failure recorded.
        ASSERT_TRUE(target.GetObject().IsActiveInHierarchy()) << target.GetObject().GetName() << " is hidden";
        scenario::Press(*engine_, target);
    }
    // Presses a row of a page of the debug menu, after the layout has placed it.
    void PressRow(DebugMenuPageType page, const std::string& label) {
        // Both a page that was not built and a label it does not have end as null, and so as a
        // failure that names the label.
        Code::DebugTools::DebugButton* button = Menu().Page(page) ? Menu().Page(page)->Button(label) : nullptr;
        ASSERT_NE(button, nullptr) << label;
        engine_->RunFrame();
        Press(*button);
    }
    void PressTab(const std::string& label) {
        // The lookup uses find, so a wrong label is reported and no empty entry is added to the
        // menu's own map.
        auto it = Menu().createdButtons.find(label);
        ASSERT_NE(it, Menu().createdButtons.end()) << label;
        Press(*it->second.Get());
    }
    // The menu and the game are reached through statics, so these two work only between Boot and
    // Quit. References taken from them are dead after a restart and must be fetched again.
    DebugMenu& Menu() const { return *Code::Core::UIHelper::Instance->debugMenu.Get(); }
    Main& Game() const { return *Main::Instance.Get(); }
    int32_t Count(CurrencyType type) const { return Game().CurrencyManager()->GetCurrencyCount(type); }
    // No open window is reported as None, so tests can compare the result without a null check.
    WindowStateType OpenWindow() const {
        auto* window = Game().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }
    // The rows of a page that are on screen.
    std::vector<std::string> ShownRows(DebugMenuPageType type) const {
        // The rows come in the order of buttonsData, so comparing with a written list checks the
        // order as well as the visibility.
        std::vector<std::string> shown;
        for (const auto& [label, action] : Menu().Page(type)->buttonsData)
            if (Menu().Page(type)->Button(label)->GetObject().IsActiveInHierarchy()) shown.push_back(label);
        return shown;
    }
    // Labels ignores visibility; when it equals ShownRows, every row of the page is on screen.
    std::vector<std::string> Labels(DebugMenuPageType type) const {
        std::vector<std::string> labels;
        for (const auto& [label, action] : Menu().Page(type)->buttonsData) labels.push_back(label);
        return labels;
    }

    // Declared before engine_, so that even without a TearDown the engine would be destroyed
    // before the environment it runs on.
    std::optional<testsupport::TestEnvironment> env_;
    // The folder of the test's store and remote settings.
    std::filesystem::path folder_;
    // Null means no game is running; Quit relies on this.
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(DeveloperToolsScenario, SettingsSwitchesAreSavedAcrossARestartAndSilenceTheSoundPlayer) {
    Boot();
    PlayOpeningTutorial();
    auto& windows = *Game().WindowStateManager;
    ASSERT_TRUE(windows.ChangeState(WindowStateType::Settings));
    // The cast is unchecked and holds only because the ChangeState above was asserted to succeed.
    auto* view = static_cast<Code::StateManagement::SettingsWindowState*>(windows.CurrentState)->WindowController.Get();
    ASSERT_NE(view, nullptr);
    RunFrames(30);
    EXPECT_TRUE(view->musicOnIcon->IsActiveSelf());
    EXPECT_FALSE(view->musicOffIcon->IsActiveSelf());

    Press(*view->muteMusicBtn.Get());
    EXPECT_TRUE(SoundManager::MusicMuted);
    EXPECT_FALSE(view->musicOnIcon->IsActiveSelf());
    EXPECT_TRUE(view->musicOffIcon->IsActiveSelf());
    // The default of -1 tells a key that was never written from a stored 0. One press on the music
    // switch is thus shown to write both keys, the untouched sound flag as 0.
    EXPECT_EQ(engine::Prefs::Current().GetInt("MusicMuted", -1), 1);
    EXPECT_EQ(engine::Prefs::Current().GetInt("SfxMuted", -1), 0);
    // The player gets two frames to take over the flag before its volume is read.
    RunFrames(2);
    SoundManager* player = SoundManager::Instance.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->backgroundSource->GetVolume(), 0.f) << "the music is silent";

    // Effects are heard until the sound switch is pressed.
    RunFrames(30);
    // A playing effect borrows one source from the pool, so the pool's size shows whether a
    // published sound was really started.
    const size_t freeBefore = player->availableSFXPool.size();
    SoundManager::OnPlaySound.Publish(Code::Data::GameplayData::SoundClipType::Btn_Click, std::nullopt);
    EXPECT_EQ(player->availableSFXPool.size(), freeBefore - 1);
    Press(*view->muteSfxBtn.Get());
    EXPECT_TRUE(SoundManager::SfxMuted);
    EXPECT_TRUE(view->soundOffIcon->IsActiveSelf());
    // Sources borrowed earlier get time to come back, and the count is taken afresh, so that a
    // late return is not mistaken for the muted effect's doing.
    RunFrames(60);
    const size_t freeMuted = player->availableSFXPool.size();
    SoundManager::OnPlaySound.Publish(Code::Data::GameplayData::SoundClipType::Btn_Click, std::nullopt);
    EXPECT_EQ(player->availableSFXPool.size(), freeMuted) << "a muted effect takes no source";

    Press(*view->promoCodeBtn.Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::Settings);
    Press(*view->CloseButtons.front().Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    EXPECT_TRUE(SoundManager::MusicMuted && SoundManager::SfxMuted) << "closing leaves the flags";

    // A restart reads both flags back from the store.
    Quit();
    // The statics would carry the old values into the new game. Cleared here, they can be true
    // after Boot only if the store was read.
    SoundManager::MusicMuted = SoundManager::SfxMuted = false;
    Boot();
    EXPECT_TRUE(SoundManager::MusicMuted);
    EXPECT_TRUE(SoundManager::SfxMuted);
    ASSERT_TRUE(Game().WindowStateManager->ChangeState(WindowStateType::Settings));
    // The old view went with the old engine, so the pointer must be taken from the new window.
    view = static_cast<Code::StateManagement::SettingsWindowState*>(Game().WindowStateManager->CurrentState)->WindowController.Get();
    RunFrames(30);
    EXPECT_TRUE(view->musicOffIcon->IsActiveSelf());
    // The first press turns the music on, the second off again: true, false, true.
    Press(*view->muteMusicBtn.Get());
    Press(*view->muteMusicBtn.Get());
    EXPECT_TRUE(SoundManager::MusicMuted) << "two presses leave the flag as it was";
    Press(*view->muteSfxBtn.Get());
    EXPECT_FALSE(SoundManager::SfxMuted);
    EXPECT_EQ(engine::Prefs::Current().GetInt("SfxMuted", -1), 0);
}

TEST_F(DeveloperToolsScenario, WithoutTheRemoteSettingNothingOfTheMenuExists) {
    for (const char* config : {"", R"({"EnableDebug": false})", R"({"EnableDebug": "yes"})"}) {
        SCOPED_TRACE(config);
        // The folder is shared by all turns of the loop, so a file written in one turn is still
        // there in the next until it is overwritten.
        if (*config) WriteRemoteConfig(config);
        Boot();
        DebugMenu& menu = Menu();
        // The text "yes" must not count as true: only a real JSON boolean offers the menu.
        EXPECT_FALSE(menu.IsOffered());
        EXPECT_FALSE(menu.debugButton->GetObject().IsActiveSelf());
        for (const auto& element : menu.persistentDebugElements) EXPECT_FALSE(element->IsActiveSelf());
        EXPECT_TRUE(menu.pages.empty());
        EXPECT_TRUE(menu.createdButtons.empty());
        // Empty parents show that pages and tabs were never built, not merely hidden.
        EXPECT_EQ(menu.pageParent->GetTransform().GetChildren().size(), 0u);
        EXPECT_EQ(menu.tabsParent->GetTransform().GetChildren().size(), 0u);
        // Opening the menu stops the time, so an unchanged time scale shows that the toggle was
        // refused entirely.
        const float speed = engine::FrameTime::TimeScale();
        Code::StateManagement::GameStateManager::ToggleDebugMenu();
        EXPECT_FALSE(menu.IsOpen());
        EXPECT_EQ(engine::FrameTime::TimeScale(), speed);
        EXPECT_NE(menu.gameTimeText->GetText().find("SessionTime"), std::string::npos) << "the clock text is still kept";
        // The running game must end within the turn, because the next one boots again in the same
        // fixture.
        Quit();
    }
}

TEST_F(DeveloperToolsScenario, EveryPageOfTheMenuDoesWhatItsRowsSay) {
    // The extra key checks that settings the menu does not know leave the offer intact.
    WriteRemoteConfig(R"({"EnableDebug": true, "Other": 3})");
    Boot();
    PlayOpeningTutorial();
    // The coins the menu adds would start the altar's tutorial step, whose darkening holds back
    // every press but the altar's; this game has seen it already.
    Game().TutorialManager()->CompleteAltarUpgradeTutorial();
    DebugMenu& menu = Menu();
    ASSERT_TRUE(menu.IsOffered());
    EXPECT_EQ(menu.AppVersion->GetText(), "1.0.0");
    // Taken before the menu opens, as opening sets the time scale to 0; closing must bring this
    // value back.
    const float baseSpeed = Code::Core::AppTiming::GetCachedGameSpeed();

    Press(*menu.debugButton.Get());
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
    // The panel, once it has grown in, ends where the tab bar begins.
    {
        // The panel grows in although the time scale is 0, so its animation does not depend on
        // game time.
        RunFrames(60);
        auto* tab = scenario::TabButton(GameStateType::MainGameplay);
        ASSERT_NE(tab, nullptr);
        engine::Transform* bar = tab->GetTransform().GetParent();
        ASSERT_NE(bar, nullptr);
        const auto [panelLow, panelHigh] = ScreenHeight(*menu.debugPanel.Get());
        const auto [barLow, barHigh] = ScreenHeight(bar->GetObject());
        // The panel may lie wholly above or wholly below the bar, with half a pixel allowed for
        // rounding. With the bar's top at 200, a panel starting at 199.6 passes and one at 199.4
        // fails.
        EXPECT_TRUE(panelLow >= barHigh - 0.5f || barLow >= panelHigh - 0.5f)
            << "panel " << panelLow << ".." << panelHigh << ", tab bar " << barLow << ".." << barHigh;
    }
    EXPECT_EQ(ShownRows(DebugMenuPageType::Main), (std::vector<std::string>{"Clear & Quit", "Battle Test"}));

    // Speed: "-" at 0 stays at 0, "+" goes up in halves.
    Press(*menu.speedDecreaseButton.Get());
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
    Press(*menu.speedIncreaseButton.Get());
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.5f);
    Press(*menu.speedIncreaseButton.Get());
    EXPECT_EQ(engine::FrameTime::TimeScale(), 1.f);
    // From 1 the three presses give 0.5, 0 and 0 again: the last one checks the lower limit.
    Press(*menu.speedDecreaseButton.Get());
    Press(*menu.speedDecreaseButton.Get());
    Press(*menu.speedDecreaseButton.Get());
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the running clock value after it open.
    EXPECT_EQ(menu.gameTimeText->GetText().rfind("TimeScale 0\nSessionTime ", 0), 0u) << menu.gameTimeText->GetText();

    // The starting state is remembered rather than assumed, so the check holds whether the button
    // shows the text or hides it.
    const bool tiersShown = menu.tierChancesText->GetObject().IsActiveSelf();
    Press(*menu.tiersButton.Get());
    EXPECT_NE(menu.tierChancesText->GetObject().IsActiveSelf(), tiersShown);
    EXPECT_EQ(menu.tierChancesText->GetText(), Game().AltarManager()->GetAltarStats());

    PressRow(DebugMenuPageType::Main, "Battle Test");
    EXPECT_EQ(Game().GameStateManager->CurrentState->Type, GameStateType::MainGameplay) << "no such page: refused";

    PressTab("Currencies");
    EXPECT_TRUE(ShownRows(DebugMenuPageType::Main).empty());
    EXPECT_EQ(ShownRows(DebugMenuPageType::Currencies), Labels(DebugMenuPageType::Currencies));
    struct Row {
        const char* label;
        CurrencyType type;
        int32_t change;
    };
    const int32_t souls = Count(CurrencyType::Souls);
    // The order matters for the removals: gold and souls are added first, so the wallet can cover
    // what "Remove gold" and "Remove Souls" take.
    const std::vector<Row> rows = {
        {"Add gold 1k", CurrencyType::Coins, 1000},       {"Add gold 10k", CurrencyType::Coins, 10000},
        {"Add gold 100k", CurrencyType::Coins, 100000},   {"Add gold 1m", CurrencyType::Coins, 1000000},
        {"Remove gold", CurrencyType::Coins, -1000},      {"Add Souls 5", CurrencyType::Souls, 5},
        {"Remove Souls", CurrencyType::Souls, -5},        {"Add Unit Currency 1k", CurrencyType::Pirate, 1000},
        {"Add Unit Currency 100k", CurrencyType::Commander, 100000}, {"Add Unit Currency 1m", CurrencyType::Catapult, 1000000},
    };
    // The count is read just before each press, so every row is judged by its own change and not
    // by the sum of those before it.
    for (const Row& row : rows) {
        const int32_t before = Count(row.type);
        PressRow(DebugMenuPageType::Currencies, row.label);
        EXPECT_EQ(Count(row.type), before + row.change) << row.label;
    }
    // Each unit currency row pays all the unit currencies, though the table checks one apiece. The
    // Hunter's, starting at 0, gets 1000 + 100000 + 1000000 = 1101000.
    EXPECT_EQ(Count(CurrencyType::Hunter), 1101000);
    // Spends the wallet cannot cover change nothing.
    for (int i = 0; i < 100 && Count(CurrencyType::Souls) >= 5; ++i) PressRow(DebugMenuPageType::Currencies, "Remove Souls");
    const int32_t fewSouls = Count(CurrencyType::Souls);
    PressRow(DebugMenuPageType::Currencies, "Remove Souls");
    EXPECT_EQ(Count(CurrencyType::Souls), fewSouls);
    EXPECT_LE(fewSouls, souls);

    PressTab("Rewards");
    // The saved patrol start, "yyyy-MM-dd HH:mm:ss", in seconds.
    auto patrolStart = [] {
        // The start is read from the store, not from the manager, so the check also needs the row
        // to have saved it.
        auto json = engine::ParseJson(engine::Prefs::Current().GetString(Code::Managers::RewardManager::SaveKey));
        std::tm moment{};
        const std::string text = json ? (*json)["patrolStartTimeSting"].get<std::string>() : "";
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &moment.tm_year, &moment.tm_mon, &moment.tm_mday, &moment.tm_hour,
                    &moment.tm_min, &moment.tm_sec);
        // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
        // timegm then reads the fields as UTC, which keeps daylight saving out of the difference.
        moment.tm_year -= 1900;
        moment.tm_mon -= 1;
        return static_cast<int64_t>(timegm(&moment));
    };
    PressRow(DebugMenuPageType::Rewards, "Add Patrol Time");
    // Read after a first press, so that a start written by this row is in the store; the second
    // press must then move it by exactly 3600 seconds.
    const int64_t start = patrolStart();
    PressRow(DebugMenuPageType::Rewards, "Add Patrol Time");
    EXPECT_EQ(patrolStart(), start - 3600) << "an hour earlier";
    PressRow(DebugMenuPageType::Rewards, "Get Reward");
    PressRow(DebugMenuPageType::Rewards, "Level Up");
    EXPECT_EQ(OpenWindow(), WindowStateType::None) << "no reward window is registered";

    PressTab("Unlock");
    // Checked as locked first, otherwise the check after the press would prove nothing.
    EXPECT_FALSE(Game().UnlockManager()->IsItemUnlocked(Code::Data::GameplayData::ItemType::Blessing));
    PressRow(DebugMenuPageType::Unlock, "Unlock all");
    EXPECT_TRUE(Game().UnlockManager()->IsItemUnlocked(Code::Data::GameplayData::ItemType::Blessing));
    // The new content is announced in windows over the menu, one at a time while the game runs;
    // each is closed before the menu is pressed again.
    const auto closeAnnouncements = [this] {
        // Each turn gives the next announcement 30 frames to appear and stops when none has. The
        // limit of 40 keeps a window that never closes from hanging the test, which is why callers
        // assert afterwards that no window is open.
        for (int shown = 0; shown < 40; ++shown) {
            RunFrames(30);
            if (OpenWindow() != WindowStateType::Unlock) break;
            // The null needs the cast to choose the overload that takes a window state; passing no
            // state closes the window.
            Game().WindowStateManager->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
        }
    };
    closeAnnouncements();
    ASSERT_EQ(OpenWindow(), WindowStateType::None);

    PressTab("Gameplay");
    const int32_t altarLevel = Game().AltarManager()->CurrentLevel();
    PressRow(DebugMenuPageType::Gameplay, "UpgradeAltar");
    EXPECT_EQ(Game().AltarManager()->CurrentLevel(), altarLevel + 1);
    // These three rows are pressed on the main page, where they must neither open a window nor
    // change the page.
    PressRow(DebugMenuPageType::Gameplay, "Select skill");
    PressRow(DebugMenuPageType::Gameplay, "Collect All Enemies");
    PressRow(DebugMenuPageType::Gameplay, "Complete level");
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    EXPECT_EQ(Game().GameStateManager->CurrentState->Type, GameStateType::MainGameplay);

    // The tab already shown changes nothing; closing returns to the base speed and the next
    // opening starts on the Main page.
    PressTab("Gameplay");
    EXPECT_EQ(menu.currentTab, DebugMenuPageType::Gameplay);
    // The speed is raised first, so that the check after closing sees the base speed restored from
    // a changed value and not just from the pause.
    Press(*menu.speedIncreaseButton.Get());
    Press(*menu.speedIncreaseButton.Get());
    Press(*menu.speedIncreaseButton.Get());
    closeAnnouncements();
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    Press(*menu.debugButton.Get());
    EXPECT_FALSE(menu.IsOpen());
    // A closed menu has no current tab.
    EXPECT_EQ(menu.currentTab, DebugMenuPageType::None);
    EXPECT_EQ(engine::FrameTime::TimeScale(), baseSpeed);
    EXPECT_TRUE(ShownRows(DebugMenuPageType::Gameplay).empty());
    closeAnnouncements();
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    Press(*menu.debugButton.Get());
    EXPECT_EQ(ShownRows(DebugMenuPageType::Main).size(), 2u);
    EXPECT_TRUE(ShownRows(DebugMenuPageType::Gameplay).empty());
}

TEST_F(DeveloperToolsScenario, ClearAndQuitLeavesAnEmptyStoreAfterTheGameHasShutDown) {
    WriteRemoteConfig(R"({"EnableDebug": true})");
    Boot();
    // The coins of an untouched first run, taken before the tutorial can change them, to compare
    // with the start after the wipe.
    const int32_t firstRunCoins = Count(CurrencyType::Coins);
    PlayOpeningTutorial();
    RunFrames(120);
    // Souls rather than coins: enough coins would start the altar's tutorial step, whose
    // darkening holds back every press but the altar's.
    Game().CurrencyManager()->AddCurrency(500, CurrencyType::Souls);
    // This puts a setting into the store beside the managers' saves, so the wipe has to remove
    // both kinds.
    SoundManager::MuteMusic();
    // An empty store at the end proves something only if there was data in it before.
    ASSERT_FALSE(engine::Prefs::Current().Entries().empty());

    Press(*Menu().debugButton.Get());
    PressRow(DebugMenuPageType::Main, "Clear & Quit");
    // The row only asks for the quit; the shutdown itself is the host's work, done here by the
    // fixture's Quit.
    EXPECT_TRUE(engine::App::IsQuitRequested());
    // The quit-time saves of every manager and of the clocks run here.
    Quit();

    // The store is opened directly from the folder, without a game, so nothing can write to it
    // before its entries are counted.
    auto store = engine::Prefs::Open(folder_);
    std::string keys;
    for (const auto& entry : store->Entries()) keys += entry.key + " ";
    EXPECT_TRUE(store->Entries().empty()) << "left behind: " << keys;
    // Released before Boot opens the same folder again.
    store.reset();

    // The next start is a first run.
    engine::App::ClearQuitRequest();
    // Cleared for the same reason as after any restart: a true after Boot could then only come
    // from a flag the wipe had missed.
    SoundManager::MusicMuted = false;
    Boot();
    EXPECT_FALSE(SoundManager::MusicMuted);
    EXPECT_EQ(Count(CurrencyType::Coins), firstRunCoins);
}

}  // namespace

namespace {

// A player at stage 206: the Hunter and the Knight are unlocked, the heroes page is open, the
// first deck slot is open and the second opens only at stage 208; every lesson learnt and every
// announcement so far taken.
void SeedHeroesOpenWithOneSlot(engine::Prefs& store) {
    // Boot calls this between opening the store and starting the engine, so the managers load
    // these values as an ordinary save.
    store.SetString("StageSaveData", R"({"lastCompletedStageID":206,"lastCompletedWaveID":2065})");
    store.SetString("TutorialSaveState",
                    R"({"isSummonCompleted":true,"isEquipCompleted":true,"isSellCompleted":true,)"
                    R"("isAltarUpgradeCompleted":true,"isMeleeBuffSummon":true,"isDungeonCompleted":true,)"
                    R"("isHeroCompleted":true,"isTalentsCompleted":true,"isDungeonHeroCompletedFirstStep":true,)"
                    R"("isDungeonHeroCompletedSecondStep":true})");
    scenario::TakeEveryUnlock(store);
}

Code::StateManagement::GameplayController* MainPageView() {
    // The result is null during the start, during a page change and on any other page, so it can
    // serve as a wait condition as well as an access to the view.
    auto* main = Main::Instance.Get();
    auto* page = main && main->GameStateManager ? main->GameStateManager->CurrentState : nullptr;
    auto* state = page && page->IsEntered() ? dynamic_cast<Code::StateManagement::GameplayState*>(page) : nullptr;
    return state ? state->Controller.Get() : nullptr;
}

Code::StateManagement::HeroController* HeroPageView() {
    // Built like MainPageView, for the heroes page: null until that page is fully entered.
    auto* main = Main::Instance.Get();
    auto* page = main && main->GameStateManager ? main->GameStateManager->CurrentState : nullptr;
    auto* state = page && page->IsEntered() ? dynamic_cast<Code::StateManagement::HeroState*>(page) : nullptr;
    return state ? state->Controller.Get() : nullptr;
}

Code::StateManagement::HeroInfoWindowState* HeroWindow() {
    // The type is compared before the unchecked cast. Main itself is not checked, so a game must
    // be running.
    auto* window = Main::Instance->WindowStateManager->CurrentState;
    return window && window->Type == WindowStateType::HeroInfo
               ? static_cast<Code::StateManagement::HeroInfoWindowState*>(window)
               : nullptr;
}

// Whether the main page's deck slot (0 to 3) is drawn holding a hero, and not as locked.
bool SlotDrawnWithHero(int slot) {
    auto* view = MainPageView();
    auto* slots = view ? view->heroSlotController.Get() : nullptr;
    if (!slots) return false;
    Code::UI::Items::HeroSlotItemUI* items[] = {slots->firstSlotItemUI.Get(), slots->secondSlotItemUI.Get(),
                                                slots->thirdSlotItemUI.Get(), slots->fourthSlotItemUI.Get()};
    // The index is not checked, so callers must keep to 0 to 3.
    auto* item = items[slot];
    // Both objects are tested through their parents too, so a slot on a hidden part of the page
    // does not count as drawn.
    return item && item->heroObject->IsActiveInHierarchy() && !item->heroLockedObject->IsActiveInHierarchy();
}

}  // namespace

TEST_F(DeveloperToolsScenario, SlotsOpenedByUnlockAllStayOpenAfterARestartWithTheirHeroes) {
    WriteRemoteConfig(R"({"EnableDebug": true})");
    Boot(SeedHeroesOpenWithOneSlot);
    ASSERT_NE(MainPageView(), nullptr);
    // Index 1 is the second slot, still locked at the seeded stage; the rest of the test depends
    // on it being opened by the menu alone.
    EXPECT_FALSE(SlotDrawnWithHero(1));

    // Unlock all from the developer menu, then the menu is closed by its button.
    Press(*Menu().debugButton.Get());
    PressTab("Unlock");
    PressRow(DebugMenuPageType::Unlock, "Unlock all");
    RunFrames(30);
    ASSERT_EQ(OpenWindow(), WindowStateType::None) << "every announcement was taken before";
    // Closing the menu also ends its pause, so the game runs at its base speed for the page
    // changes that follow.
    Press(*Menu().debugButton.Get());
    ASSERT_FALSE(Menu().IsOpen());

    // Two heroes equipped on the heroes page, each from its card's window.
    Press(*scenario::TabButton(GameStateType::Hero));
    ASSERT_TRUE(RunUntil([] { return HeroPageView() != nullptr; }, 300));
    RunFrames(70);
    // The page and its window are looked up again for each card instead of being kept across the
    // frames between the presses.
    for (size_t card : {size_t{0}, size_t{1}}) {
        Press(*HeroPageView()->heroCards[card]->unitInfoButton.Get());
        ASSERT_TRUE(RunUntil([] { return HeroWindow() != nullptr; }, 60));
        RunFrames(10);
        Press(*HeroWindow()->WindowController->equipButton.Get());
        // Equipping is expected to close the window by itself; the test does not press a close
        // button.
        ASSERT_TRUE(RunUntil([] { return HeroWindow() == nullptr; }, 60));
        RunFrames(70);
    }
    // A copy, not a reference: the manager is destroyed at the restart, and the new one's deck is
    // compared with this.
    const std::vector<Code::Data::GameplayData::UnitType> deck = Game().HeroManager()->heroSaveData.deckUnits;
    ASSERT_EQ(deck.size(), 2u);
    Press(*scenario::TabButton(GameStateType::MainGameplay));
    ASSERT_TRUE(RunUntil([] { return MainPageView() != nullptr; }, 300));
    RunFrames(30);
    EXPECT_TRUE(SlotDrawnWithHero(0));
    EXPECT_TRUE(SlotDrawnWithHero(1));

    // After a restart the slots are still open and both heroes are in them.
    Quit();
    // Booted without the seed, which would write the old progress over what the first run saved.
    Boot();
    ASSERT_NE(MainPageView(), nullptr);
    RunFrames(30);
    EXPECT_EQ(Game().HeroManager()->heroSaveData.deckUnits, deck);
    // All four slots count as open, though the seeded stage alone opens only one.
    EXPECT_EQ(Game().UnlockManager()->GetUnlockSlotCount(), 4);
    EXPECT_TRUE(SlotDrawnWithHero(0));
    EXPECT_TRUE(SlotDrawnWithHero(1));
    // With this flag off after the restart, the open slots must come from saved data and not from
    // a debug switch still in force.
    EXPECT_FALSE(Game().UnlockManager()->isAllSkillsUnlocked_debug);
}
