#pragma once

namespace Code::App {

// Where the game registers its scenes and view templates with the engine, and names the
// scene it starts in. Called once by the host, after the engine exists and before the loop.
class GameSetup {
public:
    static void RegisterTemplates();
    static void RegisterScenes();
    // The scene loaded when the game starts.
    static const char* FirstScene();
};

}  // namespace Code::App
