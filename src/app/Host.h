#pragma once

#include "src/app/HostOptions.h"

namespace engine {
class Engine;
}

namespace Code::App {

// The desktop host: opens the player's store, makes the engine in a window or headless,
// registers the game, feeds window events to the engine and runs the loop until the game
// quits (window closed, SIGINT or SIGTERM, or the run's limit), all through the quit path.
class Host {
public:
    explicit Host(HostOptions options);

    // Turns SIGINT and SIGTERM into the game's clean quit and lets them through where they were
    // blocked. The program calls it before any other code of its own runs, static initialisers
    // included, so that a signal in the first moments of a start quits as cleanly as a later one.
    static void InstallQuitSignals();

    // The exit status: 0 after a clean quit, 1 when the run failed (the error is logged and
    // the saved progress is left as it was).
    int Run();

private:
    int RunGame();
    // Window events to the engine: pointer, keys, focus, minimise and restore, close.
    void PumpEvents(engine::Engine& engine);

    HostOptions options_;
    bool minimised_ = false;
};

}  // namespace Code::App
