#pragma once

// The whole game headless on the shipped data, set up as a player who has finished the first
// chapter (the resources dungeon line open, a strong army equipped, the tutorials done), and
// driven by pointer presses at the places of the dungeon pages' buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySaveData.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/core/Main.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/StageManager.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/TutorialSaveState.h"
#include "src/screens/BaseGameState.h"
#include "src/screens/BaseWindowState.h"
#include "src/screens/GameStateManager.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"
#include "src/screens/WindowStateManager.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/support/TestEnvironment.h"

namespace dungeonscenario {

using Code::Core::Main;
using Code::StateManagement::GameStateType;
using Code::StateManagement::WindowStateType;

// The moment the game's wall clock stands at.
inline engine::DateTime StartMoment() { return engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0); }

// The records of a player past the first chapter: the chapter's last stage won, every tutorial
// step done, and the best card of every first-chapter slot at the highest level.
inline void SeedProgress(engine::Prefs& store) {
    Code::Managers::StageSaveData stage;
    stage.lastCompletedStageID = 110;
    stage.lastCompletedWaveID = 1105;
    store.SetString(Code::Managers::StageManager::SaveKey, engine::WriteJson(stage));

    Code::Managers::TutorialSaveState tutorial;
    tutorial.isSummonCompleted = tutorial.isEquipCompleted = tutorial.isSellCompleted = true;
    tutorial.isAltarUpgradeCompleted = tutorial.isMeleeBuffSummon = tutorial.isDungeonCompleted = true;
    tutorial.isHeroCompleted = tutorial.isTalentsCompleted = true;
    tutorial.isDungeonHeroCompletedFirstStep = tutorial.isDungeonHeroCompletedSecondStep = true;
    store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));

    using Code::Data::GameplayData::ItemType;
    std::map<ItemType, Code::Data::GameplayData::ItemData> best;
    for (const auto& row : Code::Data::GameplayData::ItemCollection::Load().itemsSourceData) {
        if (row.type == ItemType::MagicUnit || row.type == ItemType::MagicGem || row.type == ItemType::MagicBuff) continue;
        auto it = best.find(row.type);
        if (it == best.end() || row.tier > it->second.tier) best[row.type] = row;
    }
    Code::Systems::InventorySaveData inventory;
    for (const auto& [type, row] : best) {
        Code::Data::GameplayData::ItemInstance card(row);
        card.SetRuntimeData(60, 60);
        inventory.inventory.Set(type, card);
    }
    store.SetString(Code::Systems::InventorySaveData::SaveKey, inventory.ToJson());
    scenario::TakeEveryUnlock(store);
}

// The game in the real first scene on a store of its own.
class DungeonGame {
public:
    // On a store in a fresh temporary folder.
    DungeonGame() : DungeonGame(std::filesystem::path()) {}
    // On the store in the caller's folder, which stays.
    explicit DungeonGame(std::filesystem::path folder)
        : env_({.label = "dungeon",
                .storeFolder = std::move(folder),
                .openStore = false,
                .echoLog = std::getenv("DUNGEON_LOG") != nullptr,
                .appVersion = "1.0.0"}) {}
    ~DungeonGame() { Quit(); }

    // Opens the store (seeding it first when asked, then letting the caller add records of its
    // own), starts the game and runs to the main page.
    bool Boot(uint32_t seed, bool seed_progress, engine::DateTime at = StartMoment(),
              const std::function<void(engine::Prefs&)>& seedMore = {}) {
        engine::Clock::SetFixedUtc(at);
        env_.OpenStore();
        if (seed_progress) SeedProgress(engine::Prefs::Current());
        if (seedMore) seedMore(engine::Prefs::Current());
        engine::Random::InitState(seed);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        return RunUntil([this] { return PageIs(GameStateType::MainGameplay); }, 120);
    }
    void Quit() {
        if (!engine_) return;
        frameHook_ = {};
        engine_->NotifyQuit();
        engine_.reset();
        Code::Systems::BattleFlow::SetServices(nullptr);
        env_.CloseStore();
        engine::Clock::Reset();
    }

    // With DUNGEON_SHOTS naming a folder, draws the next frame off-screen into NAME.png there.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("DUNGEON_SHOTS");
        if (!folder) return;
        engine::Graphics& graphics = engine::Graphics::Get();
        if (!graphics.IsOpen()) graphics.Open(engine::RendererOptions{.headless = true});
        graphics.RequestScreenshot(std::filesystem::path(folder) / (name + ".png"));
        RunUntil([&] { return graphics.GetScreenshotState() != engine::Graphics::ScreenshotState::Pending; }, 5);
    }

    // Calls fn at the end of every frame from now on.
    void OnEveryFrame(std::function<void()> fn) { frameHook_ = engine_->AddHook(engine::EnginePhase::EndOfFrame, std::move(fn)); }

    Main& TheMain() const { return *Main::Instance.Get(); }
    void RunFrame() { engine_->RunFrame(); }
    bool RunUntil(const std::function<bool()>& pred, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            engine_->RunFrame();
        }
        return pred();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine_->RunFrame();
    }

    // The current page once its entry has run, else none.
    Code::StateManagement::BaseGameState* Page() const {
        Main* main = Main::Instance.Get();
        if (!main || !main->IsInitialised() || !main->GameStateManager) return nullptr;
        auto* page = main->GameStateManager->CurrentState;
        return page && page->IsEntered() ? page : nullptr;
    }
    bool PageIs(GameStateType type) const { return Page() && Page()->Type == type; }
    template <class S>
    S* PageAs() const {
        return dynamic_cast<S*>(Page());
    }
    WindowStateType OpenWindow() const {
        auto* window = TheMain().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }
    template <class W>
    W* WindowAs() const {
        return dynamic_cast<W*>(TheMain().WindowStateManager->CurrentState);
    }

    void Press(engine::Component& control) { scenario::Press(*engine_, control); }
    // The game sent to the background (true) and brought back (false), as a switch of apps does.
    void SetPaused(bool paused) { engine_->NotifyPauseChanged(paused); }
    engine::Engine& Engine() { return *engine_; }

private:
    testsupport::TestEnvironment env_;
    std::unique_ptr<engine::Engine> engine_;
    engine::HookToken frameHook_;
};

}  // namespace dungeonscenario
