/*
 * Starts the real game headlessly and checks what a first run stores, what a restart reads back
 * and how the settings' base speed reaches the frame clock. Boot builds an engine, attaches the
 * entry component and runs one frame; Quit reports a pause and then destroys the engine. The store
 * belongs to the base fixture and outlives each engine, so a second Boot within a test acts as a
 * restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "src/app/GameMain.h"
#include "src/core/AppTiming.h"
#include "engine/core/Scenes.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/SettingsManager.h"
#include "tests/src/progression/SummonFixture.h"
#include "tests/support/TempFolder.h"

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::Managers::AltarManager;
using Code::Managers::CurrencyManager;
using Code::Managers::ItemManager;

namespace {

// The real entry component on the shipped data, started on the test's store.
class GameStartTest : public summontest::SummonTest {
protected:
    void SetUp() override {
        SummonTest::SetUp();
        // The asset calls are static and shared by the whole process, so what an earlier root
        // loaded is dropped before the root changes.
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        engine::App::SetVersion("1.0.0");
    }
    void TearDown() override {
        // The engine and its components go first, while the base fixture they run on still stands.
        engine_.reset();
        SummonTest::TearDown();
    }
    Main& Boot() {
        // Resetting first matters: assigning the new engine directly would construct it while the
        // old one was still alive.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        // The main page's scene, which Main opens once start-up is done; these tests need none of
        // its contents.
        if (!engine::Scenes::IsRegistered("Gameplay")) engine::Scenes::Register("Gameplay", [](engine::Scene) {});
        engine::SceneObject* object = engine::CreateObject("Main");
        auto* runner = object->AddComponent<Code::Core::RoutineRunner>();
        Main* main = object->AddComponent<Code::App::GameMain>();
        // The runner is wired up before the frame below, since that single frame is all the time
        // start-up gets before the tests assert IsInitialised.
        main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
        engine_->RunFrame();
        return *main;
    }
    // The pause must come before the reset, as it is what gets the altar record written.
    // References obtained from Boot dangle afterwards.
    void Quit() {
        engine_->NotifyPauseChanged(true);
        engine_.reset();
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST_F(GameStartTest, FirstRunWritesTheWalletAndTheAltarAtPauseAndARestartReadsThemBack) {
    {
        Main& main = Boot();
        ASSERT_TRUE(main.IsInitialised());
        CurrencyManager& wallet = *main.CurrencyManager();
        EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Souls), main.SettingsManager()->InitialSoulCount());
        EXPECT_EQ(wallet.State().currencies.size(), 18u);
        // Only the wallet is stored during start-up. The altar follows at the pause, and with no
        // item made, its record stays absent even then.
        EXPECT_TRUE(Store().HasKey(CurrencyManager::SaveKey));
        EXPECT_FALSE(Store().HasKey(AltarManager::AltarSaveKey));
        EXPECT_FALSE(Store().HasKey(ItemManager::SaveKey));
        EXPECT_EQ(main.AltarManager()->CurrentLevel(), 1);
        Quit();
    }
    const std::string wallet = Stored(CurrencyManager::SaveKey);
    const std::string altar = Stored(AltarManager::AltarSaveKey);
    EXPECT_EQ(altar,
              R"({"altarLevel":1,"isUpgrading":false,"upgradeEndUtcTicks":0,"upgradeStartUtcTicks":0,)"
              R"("upgradeTotalSeconds":0,"isAutoSummoning":[false,false,false,false,false,false,false,false]})");
    EXPECT_FALSE(Store().HasKey(ItemManager::SaveKey));

    ReopenStore();
    Boot();
    Quit();
    // Identical text after a second run shows that the starting souls are not granted again.
    EXPECT_EQ(Stored(CurrencyManager::SaveKey), wallet);
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), altar);
}

TEST_F(GameStartTest, UnreadableRecordsDoNotStopTheStart) {
    // All three records are cut off inside a string, so each manager has to fall back to its
    // defaults in the same start.
    for (const char* key : {CurrencyManager::SaveKey, AltarManager::AltarSaveKey, ItemManager::SaveKey})
        Store().SetString(key, "{\"broken");
    Main& main = Boot();
    ASSERT_TRUE(main.IsInitialised());
    EXPECT_EQ(main.CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), main.SettingsManager()->InitialSoulCount());
    EXPECT_EQ(main.AltarManager()->CurrentLevel(), 1);
    for (bool on : main.AltarManager()->GetAutoSummoningRarities()) EXPECT_TRUE(on);
    EXPECT_EQ(main.ItemManager()->GetCachedItem(), nullptr);
    // The broken text is kept under a second key, so falling back does not lose it.
    for (const char* key : {CurrencyManager::SaveKey, AltarManager::AltarSaveKey, ItemManager::SaveKey})
        EXPECT_EQ(Stored(std::string(key) + ".unreadable"), "{\"broken");
    Quit();
}

// The game runs at the settings' base speed from the start, its fixed step following it.
TEST_F(GameStartTest, TheGameStartsAtTheSettingsBaseSpeed) {
    // The edit below is made on a copy, leaving the shipped assets untouched for other tests.
    const testsupport::TempFolder folder("basespeed");
    const std::filesystem::path data = folder.path() / "assets";
    std::filesystem::copy(SOULMARCH_ASSETS_DIR, data, std::filesystem::copy_options::recursive);
    const std::filesystem::path settings = data / "Data/SO/DataCollection/SettingsCollection.json";
    nlohmann::ordered_json doc;
    {
        // The inner scopes close each stream: the reader before the same path is opened for
        // writing, the writer so that its text is flushed before Boot loads it.
        std::ifstream in(settings);
        in >> doc;
    }
    doc["BaseGameSpeed"] = 2.0;
    {
        std::ofstream out(settings);
        out << doc.dump();
    }
    engine::DataAssets::UnloadAll();
    engine::DataAssets::SetRoot(data);
    Main& main = Boot();
    ASSERT_TRUE(main.IsInitialised());
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 2.f);
    // At double speed a step of 0.04 game seconds spans 0.02 real seconds.
    EXPECT_FLOAT_EQ(engine::FrameTime::FixedDeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Code::Core::AppTiming::GetCachedGameSpeed(), 2.f);
    Quit();
}
