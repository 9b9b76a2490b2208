#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The running application: its version and the quit request.
class App {
public:
    static const std::string& Version();
    static void SetVersion(std::string version);

    // Asks the loop to stop after the current frame; the quit notifications follow.
    static void RequestQuit();
    static bool IsQuitRequested();
    // Safe to call from a signal handler (SIGINT, SIGTERM): the same quit path.
    static void RequestQuitFromSignal() noexcept;
    // Clears a pending request (a new engine starts with none).
    static void ClearQuitRequest();

    // The folder of the running program (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace engine
