#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct SinkRegistry {
    // Held while sinks are called, so RemoveSink waits for a delivery on another thread to end;
    // recursive so a sink may log or detach itself.
    std::recursive_mutex mutex;
    std::vector<std::pair<uint64_t, std::shared_ptr<Log::Sink>>> sinks;
    uint64_t nextId = 1;
    std::atomic<bool> echo{true};
};

SinkRegistry& Registry() {
    // Never destroyed: threads may log during static destruction.
    static SinkRegistry* registry = new SinkRegistry();
    return *registry;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    SinkRegistry& r = Registry();
    if (r.echo.load()) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    std::lock_guard lock(r.mutex);
    // Nobody listening: the message is not even made.
    if (r.sinks.empty()) return;
    LogMessage message{std::string(text), level, level == LogLevel::Error ? CaptureStackTrace() : std::string()};
    auto snapshot = r.sinks;
    for (auto& [id, sink] : snapshot) {
        const bool stillAttached =
            std::any_of(r.sinks.begin(), r.sinks.end(), [&, id = id](const auto& s) { return s.first == id; });
        if (!stillAttached) continue;
        try {
            (*sink)(message);
        } catch (...) {
            // A failing sink must not break logging for the others.
        }
    }
}

LogSinkToken Log::AddSink(Sink sink) {
    SinkRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    const uint64_t id = r.nextId++;
    r.sinks.emplace_back(id, std::make_shared<Sink>(std::move(sink)));
    return LogSinkToken(id);
}

void Log::RemoveSink(uint64_t id) {
    SinkRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    r.sinks.erase(std::remove_if(r.sinks.begin(), r.sinks.end(), [&](const auto& s) { return s.first == id; }),
                  r.sinks.end());
}

void Log::SetEchoToStderr(bool on) { Registry().echo.store(on); }
bool Log::IsEchoToStderr() { return Registry().echo.load(); }

std::string Log::CaptureStackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::string out;
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return out;
    // Skip this function itself.
    for (int i = 1; i < count; ++i) {
        out += symbols[i];
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace engine
