#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"
#include "tests/support/TestEnvironment.h"

namespace progressiontest {

// The part the managers' fixtures share: the test environment with a fresh preference store and
// a data root of the fixture's own, and the engine log captured.
class StoreFixture : public ::testing::Test {
protected:
    // The folder prefix names the temporary folder ("soulmarch_<name>_").
    void OpenFixture(const std::string& folderPrefix, const char* dataRoot) {
        std::string label = folderPrefix;
        if (label.starts_with("soulmarch_")) label.erase(0, std::string("soulmarch_").size());
        while (!label.empty() && label.back() == '_') label.pop_back();
        env_.emplace(testsupport::TestEnvironment::Options{.label = label, .assets = dataRoot});
    }

    void CloseFixture() { env_.reset(); }

    // Closes the store and opens it again from its file, as a new start of the game would.
    void ReopenStore() { env_->ReopenStore(); }
    static void Advance(double seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

    engine::Prefs& Store() { return engine::Prefs::Current(); }
    std::string Stored(const std::string& key) { return Store().GetString(key, ""); }
    bool LoggedContaining(const std::string& part) { return env_->LoggedContaining(part); }
    bool Logged(const std::string& line) { return env_->Logged(line); }

private:
    std::optional<testsupport::TestEnvironment> env_;
};

}  // namespace progressiontest
