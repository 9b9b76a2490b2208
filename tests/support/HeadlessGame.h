#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"

namespace Code::Systems {
class IBattleFlowServices;
class MainGameplaySystem;
}  // namespace Code::Systems

namespace testsupport {

// The game's entry component on a headless engine, for tests and benchmarks that run the battle
// without the main page: it starts up as the game does (bus, state machines, clocks, and the
// managers when asked for) but opens no page, so the test starts and ends each battle itself.
// Made inside a TestEnvironment, which holds the store, assets and random source it runs on.
class HeadlessGame {
public:
    // The battle state the main page starts a battle in.
    static constexpr int32_t kMainGameplayState = 10;

    struct Options {
        // Makes and walks the game's managers; without them the battle takes what it needs of
        // them from its services.
        bool managers = false;
        // Registers the main page's scene, empty: the battle lives in the first scene.
        bool emptyGameplayScene = true;
        // A main camera of this orthographic size, made before the entry component.
        std::optional<float> cameraSize{};
        // The battle's flow services while the game lives (left as they are when empty).
        std::shared_ptr<Code::Systems::IBattleFlowServices> flow{};
    };

    HeadlessGame();
    explicit HeadlessGame(Options options);
    // Ends the engine and every object in it, then drops the flow services.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& Engine() { return *engine_; }
    Code::Core::Main& Main() { return *main_; }
    // The bus, there from the first frame on.
    Code::Core::EventBus& Bus() { return *main_->EventBus; }

    // The battle host the entry component starts up with; set before the first frame.
    void SetBattleHost(Code::Systems::MainGameplaySystem* host);
    void Frames(int n);
    // The main page's start and end of a battle.
    void StartBattle(int32_t state = kMainGameplayState);
    void FinishBattle();
    // The application paused and quit, as a player closing the game.
    void PauseAndQuit();

private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    Code::Core::Main* main_ = nullptr;
};

}  // namespace testsupport
