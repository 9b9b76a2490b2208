/*
 * Swaps process-wide state for a test's own and puts it back at the end. The constructor saves the
 * old log echo, store, assets root, seed and version before it replaces them; the clock is not
 * saved but simply reset. Captured log messages go through a sink into one list, and a mutex
 * guards that list for the sink and for every method that reads or clears it.
 */
#include "tests/support/TestEnvironment.h"

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"

namespace testsupport {

TestEnvironment::TestEnvironment() : TestEnvironment(Options{}) {}

TestEnvironment::TestEnvironment(Options options) : options_(std::move(options)) {
    previousEcho_ = engine::Log::IsEchoToStderr();
    engine::Log::SetEchoToStderr(options_.echoLog);
    // The sink holds this object's address, so it must be released before the list and mutex go.
    // Without capture the list stays empty and the log queries find nothing.
    if (options_.captureLog)
        logToken_ = engine::Log::AddSink([this](const engine::LogMessage& m) {
            std::lock_guard lock(logMutex_);
            log_.push_back(m);
        });
    if (options_.storeFolder.is_absolute()) {
        // An absolute folder is used as it is. A relative one such as "saves" leaves folder_ at
        // the temporary folder, and StoreFolder() adds the "saves" part.
        folder_ = options_.storeFolder;
    } else {
        folder_ = temp_.emplace(options_.label).path();
    }
    // Takes the earlier store out and keeps it. This must come before OpenStore, which drops
    // whatever SetCurrent returns.
    previousStore_ = engine::Prefs::SetCurrent(nullptr);
    if (options_.openStore) OpenStore();
    previousAssets_ = engine::DataAssets::Root();
    UseAssets(options_.assets.empty() ? std::filesystem::path(SOULMARCH_ASSETS_DIR) : options_.assets);
    previousSeed_ = engine::Random::Seed();
    engine::Random::InitState(options_.seed);
    previousVersion_ = engine::App::Version();
    if (options_.appVersion) engine::App::SetVersion(*options_.appVersion);
    if (options_.localOffset) engine::Clock::SetLocalOffset(*options_.localOffset);
    if (options_.fixedUtc) engine::Clock::SetFixedUtc(*options_.fixedUtc);
}

TestEnvironment::~TestEnvironment() {
    engine::Clock::Reset();
    engine::App::SetVersion(previousVersion_);
    if (previousSeed_) engine::Random::InitState(*previousSeed_);
    UseAssets(previousAssets_);
    // The test's store is replaced before its temporary folder is removed, and the log sink stays
    // until both are done.
    engine::Prefs::SetCurrent(std::move(previousStore_));
    temp_.reset();
    logToken_.Release();
    engine::Log::SetEchoToStderr(previousEcho_);
}

// Paths are compared as written, so two spellings of one folder count as different roots and empty
// the cache.
void TestEnvironment::UseAssets(const std::filesystem::path& root) {
    // Documents read from the same root stay valid (a test may hold one while an environment
    // comes or goes); those of another root go.
    if (root == engine::DataAssets::Root()) return;
    engine::DataAssets::UnloadAll();
    engine::DataAssets::SetRoot(root);
}

std::filesystem::path TestEnvironment::StoreFolder() const {
    if (!temp_ || options_.storeFolder.empty()) return folder_;
    return folder_ / options_.storeFolder;
}

engine::Prefs& TestEnvironment::Store() { return engine::Prefs::Current(); }

void TestEnvironment::OpenStore() { engine::Prefs::SetCurrent(engine::Prefs::Open(StoreFolder())); }

void TestEnvironment::CloseStore() { engine::Prefs::SetCurrent(nullptr); }

void TestEnvironment::ReopenStore() {
    // Closing first matters: OpenStore alone would open the folder while the old store was still
    // current.
    CloseStore();
    OpenStore();
}

std::vector<std::string> TestEnvironment::LogLines() const {
    std::lock_guard lock(logMutex_);
    std::vector<std::string> lines;
    lines.reserve(log_.size());
    for (const auto& m : log_) lines.push_back(m.text);
    return lines;
}

std::vector<engine::LogMessage> TestEnvironment::LogMessages() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

bool TestEnvironment::Logged(std::string_view line) const {
    std::lock_guard lock(logMutex_);
    for (const auto& m : log_)
        if (m.text == line) return true;
    return false;
}

// Takes no lock itself, since the count locks the mutex and a std::mutex cannot be locked twice by
// one thread.
bool TestEnvironment::LoggedContaining(std::string_view part) const { return CountLoggedContaining(part) > 0; }

int TestEnvironment::CountLoggedContaining(std::string_view part) const {
    std::lock_guard lock(logMutex_);
    int n = 0;
    // Counts messages, not occurrences: "ab ab" adds one for "ab". An empty part matches every
    // message.
    for (const auto& m : log_) n += m.text.find(part) != std::string::npos;
    return n;
}

void TestEnvironment::ClearLog() {
    std::lock_guard lock(logMutex_);
    log_.clear();
}

}  // namespace testsupport
