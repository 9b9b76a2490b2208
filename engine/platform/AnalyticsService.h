#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A parameter value of an analytics report: a whole number or a text.
using AnalyticsValue = std::variant<int64_t, std::string>;
// Named parameters in the order they were added.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsKind : int32_t {
    LevelStarted = 0,
    LevelCompleted = 1,
    LevelFailed = 2,
    Event = 3,
};

// One report as the service received it.
struct AnalyticsReport {
    AnalyticsKind kind = AnalyticsKind::Event;
    // The event name; empty for level reports.
    std::string name;
    int level = 0;
    AnalyticsParams params;
};

// The analytics and remote-configuration service. Nothing leaves the machine: reports are kept
// in a list (the latest ones) that tests and the debug tools read, and the remote settings are
// booleans read from a local JSON file such as <data dir>/remote_config.json.
class AnalyticsService {
public:
    static constexpr const char* RemoteConfigFileName = "remote_config.json";
    // How many of the latest reports the list keeps.
    static constexpr size_t MaxRecorded = 4096;

    static void LevelStarted(int level);
    static void LevelCompleted(int level, AnalyticsParams params);
    static void LevelFailed(int level, AnalyticsParams params);
    static void Event(std::string_view name, int level, AnalyticsParams params);

    static const std::deque<AnalyticsReport>& Reports();
    static void ClearReports();

    // Replaces the remote settings with the boolean members of the JSON object in file; other
    // members are ignored. A missing file leaves no settings and is no failure. A file that
    // cannot be read or parsed leaves no settings, returns false and says why in *error.
    static bool LoadRemoteConfig(const std::filesystem::path& file, std::string* error = nullptr);
    // The remote setting key, or fallback when the configuration does not hold it.
    static bool GetRemoteBool(std::string_view key, bool fallback = false);
    static void ClearRemoteConfig();
};

}  // namespace engine
