#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/platform/Clock.h"
#include "src/core/LocalTime.h"
#include "tests/support/TestEnvironment.h"

namespace coretest {

// A headless engine, a fresh preference store in a temporary folder, a fixed local clock and
// the engine log captured off the terminal.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        now_ = *Code::Core::LocalTime::FromFields(2026, 3, 14, 9, 26, 53);
        env_.emplace(testsupport::TestEnvironment::Options{.label = "core",
                                                            .storeFolder = "prefs",
                                                            .fixedUtc = engine::DateTime::FromTicks(now_),
                                                            .localOffset = engine::TimeSpan()});
        folder_ = env_->Folder();
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    }
    void TearDown() override {
        engine_.reset();
        env_.reset();
    }

    engine::Prefs& Store() { return engine::Prefs::Current(); }
    void Advance(double seconds) {
        int64_t span = static_cast<int64_t>(seconds * Code::Core::LocalTime::TicksPerSecond);
        now_ += span;
        engine::Clock::Advance(engine::TimeSpan::FromTicks(span));
    }
    bool Logged(const std::string& line) { return env_->Logged(line); }

    std::optional<testsupport::TestEnvironment> env_;
    // The temporary folder; the store lives in its "prefs" folder.
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    int64_t now_ = 0;
};

}  // namespace coretest
