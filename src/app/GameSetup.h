#pragma once

namespace Code::App {

// Where the game registers its scenes and view templates with the engine, and names the scene
// it starts in. Called once by the host (or a test that boots the whole game), after the engine
// exists and before its first frame.
//
// The first scene carries the entry component with its routine runner, the interface root, the
// sound player and the battle host, all kept across scene loads; the page scenes carry their
// page's view and the camera tagged "UICamera", and "Gameplay" also the battlefield and the
// battle camera.
class GameSetup {
public:
    static constexpr const char* kFirstScene = "Boot";
    static constexpr const char* kBattlefieldChunk = "Prefabs/BattlefieldChunk";
    static constexpr const char* kBattlefieldTile = "Prefabs/BattlefieldTile";
    // Effect sources of the sound player.
    static constexpr int kEffectSources = 20;

    // Every template: the battle's placeholders, the battlefield chunk and tile, the floating
    // number and the window views. Paths that already have a template keep it.
    static void RegisterTemplates();
    // The window views "UI/Windows/<name>": each root carries its window's view component.
    static void RegisterWindowTemplates();
    static void RegisterScenes();
    // The scene loaded when the game starts.
    static const char* FirstScene() { return kFirstScene; }
};

}  // namespace Code::App
