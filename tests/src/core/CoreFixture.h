#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/platform/Clock.h"
#include "src/core/LocalTime.h"

namespace coretest {

// A headless engine, a fresh preference store in a temporary folder, a fixed local clock and
// the engine log captured off the terminal.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = engine::Log::IsEchoToStderr();
        engine::Log::SetEchoToStderr(false);
        logToken_ = engine::Log::AddSink([this](const engine::LogMessage& m) {
            std::lock_guard lock(logMutex_);
            log_.push_back(m.text);
        });
        folder_ = std::filesystem::temp_directory_path() /
                  ("soulmarch_core_" + std::to_string(::getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        previousStore_ = engine::Prefs::SetCurrent(engine::Prefs::Open(folder_ / "prefs"));
        now_ = *Code::Core::LocalTime::FromFields(2026, 3, 14, 9, 26, 53);
        engine::Clock::SetLocalOffset(engine::TimeSpan());
        engine::Clock::SetFixedUtc(engine::DateTime::FromTicks(now_));
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    }
    void TearDown() override {
        engine_.reset();
        engine::Clock::Reset();
        engine::Prefs::SetCurrent(std::move(previousStore_));
        std::filesystem::remove_all(folder_);
        logToken_.Release();
        engine::Log::SetEchoToStderr(echo_);
    }

    engine::Prefs& Store() { return engine::Prefs::Current(); }
    void Advance(double seconds) {
        int64_t span = static_cast<int64_t>(seconds * Code::Core::LocalTime::TicksPerSecond);
        now_ += span;
        engine::Clock::Advance(engine::TimeSpan::FromTicks(span));
    }
    bool Logged(const std::string& line) {
        std::lock_guard lock(logMutex_);
        for (const auto& l : log_)
            if (l == line) return true;
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    int64_t now_ = 0;

private:
    bool echo_ = true;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    engine::LogSinkToken logToken_;
    std::unique_ptr<engine::Prefs> previousStore_;
};

}  // namespace coretest
