#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"
#include "src/core/EventBus.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace campaigntest {

// The campaign managers, made and wired as the game makes them, initialised in the game's order.
struct Managers {
    explicit Managers(Code::Core::EventBus& bus) {
        currency.SetDependencies(&bus, nullptr, &heroes);
        unlock.SetDependencies(&stage);
        unit.SetDependencies(&unlock);
        reward.SetDependencies(&bus, &currency, &unit, &unlock);
        stage.SetDependencies(&bus, &reward);
        heroes.SetDependencies(&currency, &unit, &unlock);
    }
    void Init() {
        currency.Init();
        unlock.Init();
        unit.Init();
        reward.Init();
        stage.Init();
        heroes.Init();
    }

    Code::Managers::CurrencyManager currency;
    Code::Managers::UnlockManager unlock;
    Code::Managers::UnitManager unit;
    Code::Managers::RewardManager reward;
    Code::Managers::StageManager stage;
    Code::Managers::HeroManager heroes;
};

// A fresh preference store in a temporary folder, the small campaign data set, fixed clocks, a
// seeded random source and a bus; the engine log is captured.
class CampaignTest : public ::testing::Test {
protected:
    static constexpr const char* FixtureRoot = SOULMARCH_TESTS_DIR "/src/progression/fixtures/campaign";

    void SetUp() override {
        echo_ = engine::Log::IsEchoToStderr();
        engine::Log::SetEchoToStderr(false);
        logToken_ = engine::Log::AddSink([this](const engine::LogMessage& m) {
            std::lock_guard lock(logMutex_);
            log_.push_back(m.text);
        });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::temp_directory_path() / ("soulmarch_campaign_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        previousStore_ = engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::Clock::SetLocalOffset(engine::TimeSpan());
        engine::Clock::SetFixedUtc(engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0));
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(FixtureRoot);
        engine::Random::InitState(20260314);
        bus = std::make_unique<Code::Core::EventBus>();
    }

    void TearDown() override {
        game.reset();
        bus.reset();
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        engine::Clock::Reset();
        engine::Prefs::SetCurrent(std::move(previousStore_));
        std::filesystem::remove_all(folder_);
        logToken_.Release();
        engine::Log::SetEchoToStderr(echo_);
    }

    // Makes and initialises the managers; a second call is a restart of the game on the same store.
    Managers& Start() {
        game.reset();
        bus = std::make_unique<Code::Core::EventBus>();
        game = std::make_unique<Managers>(*bus);
        game->Init();
        return *game;
    }
    // Closes the store and opens it again from its file, as a new start of the game would.
    void ReopenStore() {
        engine::Prefs::SetCurrent(nullptr);
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    }
    static void Advance(double seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

    engine::Prefs& Store() { return engine::Prefs::Current(); }
    std::string Stored(const std::string& key) { return Store().GetString(key, ""); }
    bool LoggedContaining(const std::string& part) {
        std::lock_guard lock(logMutex_);
        for (const auto& line : log_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool Logged(const std::string& line) {
        std::lock_guard lock(logMutex_);
        for (const auto& l : log_)
            if (l == line) return true;
        return false;
    }

    std::unique_ptr<Code::Core::EventBus> bus;
    std::unique_ptr<Managers> game;

private:
    bool echo_ = true;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Prefs> previousStore_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    engine::LogSinkToken logToken_;
};

}  // namespace campaigntest
