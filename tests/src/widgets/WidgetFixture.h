#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameMain.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "tests/support/TestEnvironment.h"

namespace widgettest {

// The real game core on the shipped data over a fresh store, a headless engine and one root
// canvas to build widgets on.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{
            .label = "widgets",
            .seed = 20260314,
            .appVersion = "1.0.0",
            .fixedUtc = engine::DateTime::FromTicks(639000000000000000LL)});
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        // The main page's scene; its view is not needed by the widgets.
        engine::Scenes::Register("Gameplay", [](engine::Scene) {});
        engine::SceneObject* object = engine::CreateObject("Main");
        auto* runner = object->AddComponent<Code::Core::RoutineRunner>();
        main_ = object->AddComponent<Code::App::GameMain>();
        main_->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
        engine_->RunFrame();
        Run(0.1f);
        engine::FrameTime::SetTimeScale(1.f);
        engine::SceneObject* root = engine::CreateObject("Canvas");
        canvas_ = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
    }
    void TearDown() override {
        engine_.reset();
        env_.reset();
    }

    // A new interface object under a parent (the canvas when none).
    engine::SceneObject* Element(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::CreateObject(name, parent ? parent : &canvas_->GetObject());
        engine::RectOf(*o);
        return o;
    }
    template <class T>
    T* Add(const std::string& name, engine::SceneObject* parent = nullptr) {
        return Element(name, parent)->AddComponent<T>();
    }
    // Runs frames for that many seconds of unscaled time.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) engine_->RunFrame();
    }

    Code::Core::Main& Game() { return *main_; }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> engine_;
    Code::Core::Main* main_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace widgettest
