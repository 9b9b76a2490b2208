#pragma once

// A game booted as the desktop host boots it (the real first scene, layout and managers, a
// headless renderer, 60 frames a second) on a store of its own, driven by pointer presses at
// screen positions and key presses; it can quit and start again on the same store.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/core/Main.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/UnlockWindowState.h"
#include "tests/support/TestEnvironment.h"

namespace scenario {

class PlayedGame : public ::testing::Test {
protected:
    using Main = Code::Core::Main;
    using WindowStateType = Code::StateManagement::WindowStateType;

    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "played",
                                                            .openStore = false,
                                                            .appVersion = "1.0.0",
                                                            .fixedUtc = engine::DateTime::FromParts(2026, 3, 1, 12)});
        folder_ = env_->Folder();
    }
    void TearDown() override {
        Quit();
        Code::Systems::BattleFlow::SetServices(nullptr);
        env_.reset();
    }

    // Starts the game on the test's store and runs until the main page shows.
    void Boot(uint32_t seed = 7) {
        env_->OpenStore();
        engine::Random::InitState(seed);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::FrameTime::SetTargetFrameRate(60);
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        ASSERT_TRUE(RunUntil([] { return View() != nullptr; }, 600)) << "the main page did not show";
    }
    // The host's quit: every component hears it, the engine goes, the store is closed.
    void Quit() {
        if (!engine_) return;
        engine_->NotifyQuit();
        engine_.reset();
        env_->CloseStore();
    }
    void Restart() {
        Quit();
        Boot();
    }

    static Main& Game() { return *Main::Instance.Get(); }
    static Code::StateManagement::GameplayController* View() {
        Main* main = Main::Instance.Get();
        if (!main || !main->IsInitialised() || !main->GameStateManager) return nullptr;
        auto* page = main->GameStateManager->CurrentState;
        if (!page || !page->IsEntered()) return nullptr;
        auto* state = dynamic_cast<Code::StateManagement::GameplayState*>(page);
        return state ? state->Controller.Get() : nullptr;
    }
    static WindowStateType OpenWindow() {
        auto* window = Game().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }
    template <class T>
    static T* Window() {
        return dynamic_cast<T*>(Game().WindowStateManager->CurrentState);
    }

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
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Where a control sits on the screen (pixels, y up), as the pointer must hit it.
    static engine::Vector2 ScreenPoint(const engine::Component& control) {
        engine::RectTransform& rect = engine::RectOf(control.GetObject());
        engine::Canvas* canvas = engine::Canvas::Owning(control.GetObject());
        return engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr,
                                                        rect.GetWorldCenter());
    }
    // A press and release at a screen position.
    void PressAt(engine::Vector2 at) {
        engine::Input::FeedPointerDown(at);
        engine_->RunFrame();
        engine::Input::FeedPointerUp(at);
        engine_->RunFrame();
    }
    // A press at the middle of a control; whatever lies on top there takes it.
    void Press(const engine::Component* control) {
        ASSERT_NE(control, nullptr);
        PressAt(ScreenPoint(*control));
    }
    void Press(const engine::Component& control) { PressAt(ScreenPoint(control)); }
    void PressKey(engine::Key key) {
        engine::Input::FeedKeyDown(key);
        engine_->RunFrame();
        engine::Input::FeedKeyUp(key);
        engine_->RunFrame();
    }

    // Takes every unlock announcement that is open or opens within a few frames, by its button
    // once its animation has played.
    void TakeAnnouncements() {
        for (int i = 0; i < 20; ++i) {
            if (!RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 10)) return;
            auto* unlock = Window<Code::StateManagement::UnlockWindowState>();
            auto* view = unlock ? unlock->WindowController.Get() : nullptr;
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(RunUntil([view] { return view->IsAnimationDone(); }, 300));
            Press(view->openUnlockedButton.Get());
        }
    }

    std::optional<testsupport::TestEnvironment> env_;
    // The folder of the test's store.
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace scenario
