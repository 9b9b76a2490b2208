/*
 * Keeps the process-wide version text and quit flag outside the engine object, so both can be used
 * before an engine exists.
 */
#include "engine/core/App.h"

#include <atomic>

namespace engine {

namespace {
std::string& VersionText() {
    static std::string version = "0.0.0";
    return version;
}
// Lock-free so a signal handler may set it.
std::atomic<bool> g_quitRequested{false};
// A handler that needed a lock could hang on one held by the thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

const std::string& App::Version() { return VersionText(); }
void App::SetVersion(std::string version) { VersionText() = std::move(version); }
void App::RequestQuit() { g_quitRequested.store(true); }
bool App::IsQuitRequested() { return g_quitRequested.load(); }
void App::RequestQuitFromSignal() noexcept { g_quitRequested.store(true); }
void App::ClearQuitRequest() { g_quitRequested.store(false); }

std::filesystem::path App::ExecutableFolder() {
    std::error_code error;
    // The error_code form reports failure without throwing.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace engine
