/*
 * Gives the summon tests a repeatable world: the same data set, start time and random sequence in
 * each run, with the events of interest written down as text. A test acts on the bus and settings
 * the fixture owns, moves the clock with Advance from the base class, and compares the journal's
 * entries.
 */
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
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/progression/SettingsManager.h"

namespace summontest {

// Notes the wallet and altar records raised on the bus, in order, by short names.
class BusJournal : public Code::Core::IBaseEventReceiver {
public:
    explicit BusJournal(Code::Core::EventBus& bus) {
        bus.Register<Code::Events::OnCurrencyChanged>(this);
        bus.Register<Code::Events::OnSummonTableUpgradeStarted>(this);
        bus.Register<Code::Events::OnSummonTableUpgradeCompleted>(this);
        bus.Register<Code::Events::OnAltarUpgradeStartedAnalytic>(this);
        bus.Register<Code::Events::OnAltarUpgradeFinishedAnalytic>(this);
    }
    // The two analytic events add altar level and stage number, so level 2 at stage 1 reads
    // "StartedAnalytic 2 1"; the others leave just their name.
    void OnEvent(Code::Core::IEvent& event) override {
        if (event.Is<Code::Events::OnCurrencyChanged>()) entries.push_back("CurrencyChanged");
        if (event.Is<Code::Events::OnSummonTableUpgradeStarted>()) entries.push_back("UpgradeStarted");
        if (event.Is<Code::Events::OnSummonTableUpgradeCompleted>()) entries.push_back("UpgradeCompleted");
        if (auto* e = event.As<Code::Events::OnAltarUpgradeStartedAnalytic>())
            entries.push_back("StartedAnalytic " + std::to_string(e->altarLevel) + " " + std::to_string(e->stageNumber));
        if (auto* e = event.As<Code::Events::OnAltarUpgradeFinishedAnalytic>())
            entries.push_back("FinishedAnalytic " + std::to_string(e->altarLevel) + " " + std::to_string(e->stageNumber));
    }
    std::vector<std::string> entries;
};

// A fresh preference store in a temporary folder, the small summon data set, a fixed UTC clock,
// a seeded random source, a bus and loaded settings; the engine log is captured.
class SummonTest : public progressiontest::StoreFixture {
protected:
    // The macro has to be a string literal, since it is joined to the path at compile time.
    static constexpr const char* FixtureRoot = SOULMARCH_TESTS_DIR "/src/progression/fixtures/summon";

    void SetUp() override {
        // Comes first because the settings are loaded from the store it opens. The base class cuts
        // this prefix down to the label "summon".
        OpenFixture("soulmarch_summon_", FixtureRoot);
        engine::Clock::SetFixedUtc(Start());
        engine::Random::InitState(20260314);
        bus = std::make_unique<Code::Core::EventBus>();
        journal = std::make_unique<BusJournal>(*bus);
        settings.Init();
    }

    void TearDown() override {
        // The journal is registered on the bus, so it goes first, and the store closes last.
        journal.reset();
        bus.reset();
        CloseFixture();
    }

    static engine::DateTime Start() { return engine::DateTime::FromParts(2026, 3, 14, 9, 0, 0); }
    // Turns seconds into clock ticks, the unit of NowTicks(), so the two can be added or compared.
    static int64_t Seconds(int64_t s) { return s * engine::TimeSpan::TicksPerSecond; }
    static int64_t NowTicks() { return engine::Clock::UtcNow().Ticks(); }

    std::unique_ptr<Code::Core::EventBus> bus;
    std::unique_ptr<BusJournal> journal;
    Code::Managers::SettingsManager settings;
};

}  // namespace summontest
