/*
 * Checks that a test environment replaces process-wide engine state while it lives and puts it
 * back when it goes. A snapshot taken before an environment is compared with one taken after its
 * scope closes, so the inner braces in these tests matter: destruction has to come before the last
 * expectations. Other cases cover the captured log, a store folder owned by the test, cached asset
 * documents, and a headless game started with and without managers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/core/Main.h"
#include "src/screens/GameStateManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using testsupport::HeadlessGame;
using testsupport::TempFolder;
using testsupport::TestEnvironment;

// What an environment must leave as it found it.
struct GlobalState {
    bool echo = false;
    // Compared by address: the very same store object has to be current again, not just one opened
    // on the same folder.
    engine::Prefs* store = nullptr;
    std::filesystem::path assets;
    std::optional<uint64_t> seed;
    std::string version;

    // Current() is asked only when there is a store; without one the snapshot holds null, so two
    // moments without a store compare equal.
    static GlobalState Now() {
        return {engine::Log::IsEchoToStderr(), engine::Prefs::HasCurrent() ? &engine::Prefs::Current() : nullptr,
                engine::DataAssets::Root(), engine::Random::Seed(), engine::App::Version()};
    }
    // Compares member by member, so a new field joins in by itself. Now() must fill it in
    // declaration order; a field left at its default would be equal in both snapshots and check
    // nothing.
    bool operator==(const GlobalState&) const = default;
};

// A test's own state before an environment comes: echo on, a store of its own, another assets
// root, another seed and version.
class AroundAnEnvironment : public ::testing::Test {
protected:
    // The values differ from those the environment sets below (seed 99 against 5, version 9.9.9
    // against 1.0.0), so a value that is not put back shows in the comparison.
    void SetUp() override {
        engine::Log::SetEchoToStderr(true);
        // SetCurrent() hands back the store that was current; it is kept here so that TearDown()
        // can make it current again.
        previousStore_ = engine::Prefs::SetCurrent(engine::Prefs::Open(outer_.path() / "store"));
        engine::DataAssets::SetRoot(outer_.path());
        engine::Random::InitState(99);
        engine::App::SetVersion("9.9.9");
    }
    void TearDown() override {
        engine::App::SetVersion("0.0.0");
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        // TearDown() runs before the fixture's members are destroyed, so the store inside outer_
        // is no longer current when outer_ goes.
        engine::Prefs::SetCurrent(std::move(previousStore_));
        engine::Log::SetEchoToStderr(true);
    }

    TempFolder outer_{"outer"};
    std::unique_ptr<engine::Prefs> previousStore_;
};

TEST_F(AroundAnEnvironment, EverythingItSetsIsPutBackAndItsFolderGoes) {
    const GlobalState before = GlobalState::Now();
    const engine::DateTime moment = engine::DateTime::FromParts(2026, 3, 1, 12);
    // Lives outside the block so that the path can still be checked once the environment is gone.
    std::filesystem::path folder;
    {
        TestEnvironment env({.label = "env_check",
                             .seed = 5,
                             .storeFolder = "prefs",
                             .appVersion = "1.0.0",
                             .fixedUtc = moment,
                             .localOffset = engine::TimeSpan()});
        folder = env.Folder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // A search from the back that may start no later than position 0 can match only at the
        // beginning, so the result 0 means "starts with". What follows the label is left open.
        EXPECT_EQ(folder.filename().string().rfind("soulmarch_env_check_", 0), 0u) << folder;
        // Path() names the store's file, hence the parent. A relative storeFolder lands inside the
        // environment's own folder.
        EXPECT_EQ(engine::Prefs::Current().Path().parent_path(), folder / "prefs");
        EXPECT_NE(&engine::Prefs::Current(), before.store);
        // No assets root was asked for, so the environment sets the shipped one in place of the
        // root chosen in SetUp().
        EXPECT_EQ(engine::DataAssets::Root(), std::filesystem::path(SOULMARCH_ASSETS_DIR));
        EXPECT_EQ(engine::Random::Seed(), std::optional<uint64_t>(5));
        EXPECT_EQ(engine::App::Version(), "1.0.0");
        EXPECT_EQ(engine::Clock::UtcNow(), moment);
        EXPECT_FALSE(engine::Log::IsEchoToStderr());
        env.Store().SetString("key", "value");
        env.ReopenStore();
        EXPECT_EQ(env.Store().GetString("key"), "value") << "the store reopens from its file";
    }
    EXPECT_EQ(GlobalState::Now(), before);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_NE(engine::Clock::UtcNow(), moment) << "the wall clock runs again";
}

TEST(TestEnvironment, CapturesTheLogUntilCleared) {
    TestEnvironment env({.openStore = false});
    EXPECT_FALSE(engine::Prefs::HasCurrent());
    engine::Log::Info("first line");
    engine::Log::Warning("second line with a part");
    EXPECT_TRUE(env.Logged("first line"));
    // Logged() wants the whole message: "first" alone does not match "first line".
    // LoggedContaining() accepts a part.
    EXPECT_FALSE(env.Logged("first"));
    EXPECT_TRUE(env.LoggedContaining("a part"));
    EXPECT_EQ(env.CountLoggedContaining("line"), 2);
    // An ASSERT, because the next line reads element 1 and the test has to stop if it is not
    // there.
    ASSERT_EQ(env.LogMessages().size(), 2u);
    EXPECT_EQ(env.LogMessages()[1].level, engine::LogLevel::Warning);
    env.ClearLog();
    EXPECT_TRUE(env.LogLines().empty());
}

TEST(TestEnvironment, AStoreFolderOfTheTestsOwnStaysAfterwards) {
    // Declared before the environment's block, so the folder outlives the environment that writes
    // into it.
    const TempFolder own("own_store");
    {
        TestEnvironment env({.storeFolder = own.path() / "store"});
        EXPECT_EQ(env.Folder(), own.path() / "store");
        env.Store().SetInt("kept", 1);
    }
    // The environment is gone by now, so the value can come only from what was written to the
    // folder.
    auto store = engine::Prefs::OpenReadOnly(own.path() / "store");
    EXPECT_EQ(store->GetInt("kept"), 1);
}

// A document read before an environment on the same root stays valid while it comes and goes;
// another root empties the cache.
TEST(TestEnvironment, DocumentsOfTheSameRootStayLoaded) {
    const TestEnvironment outer({.openStore = false});
    // Kept as an address: getting the same address later shows that the document was not dropped
    // in between.
    const auto* document = &engine::DataAssets::Load("Data/SO/DataCollection/SettingsCollection");
    { const TestEnvironment inner({.openStore = false}); }
    EXPECT_EQ(&engine::DataAssets::Load("Data/SO/DataCollection/SettingsCollection"), document);
    const TempFolder empty("empty_assets");
    // The new root holds no such document, so the Load() below could succeed only from a cache
    // kept from the old root.
    const TestEnvironment other({.assets = empty.path(), .openStore = false});
    EXPECT_THROW(engine::DataAssets::Load("Data/SO/DataCollection/SettingsCollection"), engine::AssetError);
}

// Flow services that only say they are there.
class MarkedFlow : public Code::Systems::IBattleFlowServices {
public:
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override { return nullptr; }
    std::shared_ptr<Code::Data::GameplayData::WaveInstance> CurrentWave() const override { return nullptr; }
    int32_t GetStageTrails(const Code::Data::GameplayData::StageInstance*) const override { return 0; }
    std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t, float) override { return nullptr; }
    // No expectation reads these answers; the test looks only at the object's address.
    int32_t BaseUnitSpeed() const override { return 7; }
    int32_t BattleTransitionDuration() const override { return 2; }
    void HandleGameAction(Code::Systems::BattleAction, std::any) override {}
    void SetBattleText(std::optional<std::string>) override {}
};

// The name becomes part of the generated test's name, where GoogleTest accepts only unique names
// of letters, digits and underscores.
struct StartCase {
    const char* name;
    bool managers;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class HeadlessStart : public ::testing::TestWithParam<StartCase> {
protected:
    // A member, so it is set up before the test body and destroyed after it, which lets it outlast
    // the game made there.
    TestEnvironment env_{{.label = "headless_game", .appVersion = "1.0.0"}};
};

// The entry component starts up, with or without its managers, opens no page, and the flow
// services live as long as the game.
TEST_P(HeadlessStart, StartsWithoutAPage) {
    auto flow = std::make_shared<MarkedFlow>();
    {
        HeadlessGame game({.managers = GetParam().managers, .flow = flow});
        EXPECT_EQ(Code::Systems::BattleFlow::Find(), flow.get());
        game.Frames(3);
        EXPECT_TRUE(game.Main().IsInitialised());
        EXPECT_EQ(&game.Bus(), game.Main().EventBus.get());
        EXPECT_EQ(game.Main().SettingsManager() != nullptr, GetParam().managers);
        ASSERT_NE(game.Main().GameStateManager, nullptr);
        EXPECT_EQ(game.Main().GameStateManager->CurrentState, nullptr) << "no page is entered";
        EXPECT_EQ(game.Main().Managers().empty(), !GetParam().managers);
    }
    // The test still holds flow at this point, so null means that the registration was withdrawn,
    // not that the object died.
    EXPECT_EQ(Code::Systems::BattleFlow::Find(), nullptr);
    EXPECT_FALSE(Code::Core::Main::Instance);
}

INSTANTIATE_TEST_SUITE_P(Managers, HeadlessStart,
                         ::testing::Values(StartCase{"WithoutManagers", false}, StartCase{"WithManagers", true}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
