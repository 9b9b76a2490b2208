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
#include "tests/src/progression/StoreFixture.h"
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
class CampaignTest : public progressiontest::StoreFixture {
protected:
    static constexpr const char* FixtureRoot = SOULMARCH_TESTS_DIR "/src/progression/fixtures/campaign";

    void SetUp() override {
        OpenFixture("soulmarch_campaign_", FixtureRoot);
        engine::Clock::SetLocalOffset(engine::TimeSpan());
        engine::Clock::SetFixedUtc(engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0));
        engine::Random::InitState(20260314);
        bus = std::make_unique<Code::Core::EventBus>();
    }

    void TearDown() override {
        game.reset();
        bus.reset();
        CloseFixture();
    }

    // Makes and initialises the managers; a second call is a restart of the game on the same store.
    Managers& Start() {
        game.reset();
        bus = std::make_unique<Code::Core::EventBus>();
        game = std::make_unique<Managers>(*bus);
        game->Init();
        return *game;
    }

    std::unique_ptr<Code::Core::EventBus> bus;
    std::unique_ptr<Managers> game;
};

}  // namespace campaigntest
