/*
 * Records level and event reports in memory and answers boolean settings read from a JSON file.
 * Both sit in one state object shared by all calls; reports and settings don't affect each other
 * and are cleared separately.
 */
#include "engine/platform/AnalyticsService.h"

#include <fstream>
#include <iterator>
#include <map>

#include "engine/json/Json.h"

namespace engine {

namespace {

struct AnalyticsState {
    std::deque<AnalyticsReport> reports;
    // The transparent comparison lets GetRemoteBool search by string_view without building a
    // string.
    std::map<std::string, bool, std::less<>> remote;
};

AnalyticsState& State() {
    // Created on first use, so it doesn't depend on the order in which globals are set up.
    static AnalyticsState state;
    return state;
}

void Record(AnalyticsKind kind, std::string_view name, int level, AnalyticsParams params) {
    auto& reports = State().reports;
    reports.push_back({kind, std::string(name), level, std::move(params)});
    // One report is added per call, so dropping the single oldest restores the limit.
    if (reports.size() > AnalyticsService::MaxRecorded) reports.pop_front();
}

}  // namespace

void AnalyticsService::LevelStarted(int level) { Record(AnalyticsKind::LevelStarted, {}, level, {}); }

void AnalyticsService::LevelCompleted(int level, AnalyticsParams params) {
    Record(AnalyticsKind::LevelCompleted, {}, level, std::move(params));
}

void AnalyticsService::LevelFailed(int level, AnalyticsParams params) {
    Record(AnalyticsKind::LevelFailed, {}, level, std::move(params));
}

void AnalyticsService::Event(std::string_view name, int level, AnalyticsParams params) {
    Record(AnalyticsKind::Event, name, level, std::move(params));
}

// A live reference: later reports and ClearReports change what the caller sees.
const std::deque<AnalyticsReport>& AnalyticsService::Reports() { return State().reports; }

void AnalyticsService::ClearReports() { State().reports.clear(); }

bool AnalyticsService::LoadRemoteConfig(const std::filesystem::path& file, std::string* error) {
    auto& remote = State().remote;
    // Cleared before reading, so after a failed load each key gives its fallback rather than an
    // old value.
    remote.clear();
    std::error_code ec;
    // A file that doesn't exist counts as success with no settings.
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "remote configuration " + file.string() + ": cannot be read";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string reason;
    auto json = ParseJson(text, &reason);
    if (!json || !json->is_object()) {
        if (error) {
            *error = "remote configuration " + file.string() + ": " + (json ? "expected a JSON object" : reason);
        }
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        // Values of other types are skipped, so their keys also give the fallback.
        if (it->is_boolean()) remote[it.key()] = it->get<bool>();
    }
    return true;
}

bool AnalyticsService::GetRemoteBool(std::string_view key, bool fallback) {
    const auto& remote = State().remote;
    auto it = remote.find(key);
    return it == remote.end() ? fallback : it->second;
}

void AnalyticsService::ClearRemoteConfig() { State().remote.clear(); }

}  // namespace engine
