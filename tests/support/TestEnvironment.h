#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "tests/support/TempFolder.h"

namespace engine {
class Prefs;
}

namespace testsupport {

// The process-wide state a test or benchmark runs on, set while the environment lives and put
// back as it was when it goes: the engine log captured (and kept off the console), a fresh
// temporary folder (removed afterwards) with the current preference store in it, the data
// assets root (the cache emptied when the root changes), the random source seeded, the
// application version and the wall clock (fixed when asked; real time and the system's time
// zone again afterwards). The frame clock and its time scale belong to each engine and go with
// it; a headless engine runs on the virtual clock.
class TestEnvironment {
public:
    // The seed the random source gets when a test names none.
    static constexpr uint64_t kDefaultSeed = 20260314;

    struct Options {
        // Names the temporary folder ("soulmarch_<label>_...") so a leftover one can be traced.
        std::string label = "test";
        uint64_t seed = kDefaultSeed;
        // The assets root; the checkout's assets folder when empty.
        std::filesystem::path assets{};
        // Where the store lives, inside the temporary folder (the folder itself when empty). An
        // absolute folder is the test's own: then no temporary folder is made, and the test's
        // folder is left in place.
        std::filesystem::path storeFolder{};
        // Without a store, none is current until the test opens one.
        bool openStore = true;
        // Keeps every log line for the test to read.
        bool captureLog = true;
        // Copies the log to standard error as well.
        bool echoLog = false;
        // The running application version, when the test needs one.
        std::optional<std::string> appVersion{};
        // Stops the wall clock at this moment (UTC).
        std::optional<engine::DateTime> fixedUtc{};
        // Local time as UTC plus this offset, without the system's time zone.
        std::optional<engine::TimeSpan> localOffset{};
    };

    TestEnvironment();
    explicit TestEnvironment(Options options);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The temporary folder (the test's own store folder when it named one), and the folder the
    // store lives in.
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path StoreFolder() const;
    engine::Prefs& Store();
    // Opens the store from its folder and makes it current (a fresh one when nothing is there).
    void OpenStore();
    // Closes the current store, so that nothing is current.
    void CloseStore();
    // Closes the store and opens it again from its file, as a new start of the game would.
    void ReopenStore();

    // Every log line since the start (or the last ClearLog), in order.
    std::vector<std::string> LogLines() const;
    std::vector<engine::LogMessage> LogMessages() const;
    bool Logged(std::string_view line) const;
    bool LoggedContaining(std::string_view part) const;
    int CountLoggedContaining(std::string_view part) const;
    void ClearLog();

private:
    // Reads assets from root from now on.
    static void UseAssets(const std::filesystem::path& root);

    Options options_;
    // Made unless the test named a store folder of its own.
    std::optional<TempFolder> temp_;
    std::filesystem::path folder_;

    // What was there before, put back on destruction.
    bool previousEcho_ = true;
    std::unique_ptr<engine::Prefs> previousStore_;
    std::filesystem::path previousAssets_;
    std::optional<uint64_t> previousSeed_;
    std::string previousVersion_;

    mutable std::mutex logMutex_;
    std::vector<engine::LogMessage> log_;
    engine::LogSinkToken logToken_;
};

}  // namespace testsupport
