#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"

namespace progressiontest {

// The part the managers' fixtures share: a fresh preference store in a temporary folder of this
// process and test, a data root of the fixture's own, and the engine log captured.
class StoreFixture : public ::testing::Test {
protected:
    void OpenFixture(const std::string& folderPrefix, const char* dataRoot) {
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
        folder_ = std::filesystem::temp_directory_path() /
                  (folderPrefix + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        previousStore_ = engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(dataRoot);
    }

    void CloseFixture() {
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        engine::Clock::Reset();
        engine::Prefs::SetCurrent(std::move(previousStore_));
        std::filesystem::remove_all(folder_);
        logToken_.Release();
        engine::Log::SetEchoToStderr(echo_);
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

private:
    bool echo_ = true;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Prefs> previousStore_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    engine::LogSinkToken logToken_;
};

}  // namespace progressiontest
