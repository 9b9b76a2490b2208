// A headless run draws only the frames a screenshot is asked of. Drawing must change nothing the
// game does: the same seed gives the same events, the same saved records and the same final
// store whether every frame is drawn or only the one asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Scenes.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/Main.h"
#include "src/screens/BaseGameState.h"
#include "src/widgets/GameAction.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/screens/WindowStateManager.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Core::Main;

// What one run did: every delivery on the bus (frame, record type, receiver's class) and the
// store at the end.
struct RunRecord {
    struct Delivery {
        int64_t frame;
        Code::Core::EventTypeId type;
        std::string receiver;
        bool operator==(const Delivery&) const = default;
    };
    std::vector<Delivery> deliveries;
    std::vector<engine::Prefs::Entry> store;
    int64_t framesDrawn = 0;
};

void Observe(void* context, const Code::Core::IBaseEventReceiver& receiver, const Code::Core::IEvent& event) {
    static_cast<RunRecord*>(context)->deliveries.push_back(
        {engine::FrameTime::FrameCount(), event.GetEventType(), typeid(receiver).name()});
}

class HeadlessDrawing : public ::testing::Test {
protected:
    // Boots the game on a fresh store as the host does (the off-screen renderer open), plays the
    // opening tutorial by presses, lets the battle run and quits; a screenshot is asked for on the way.
    RunRecord Play(bool drawEveryFrame) {
        RunRecord record;
        const testsupport::TestEnvironment env({.label = "drawing",
                                                .seed = 21,
                                                .appVersion = "1.0.0",
                                                .fixedUtc = engine::DateTime::FromParts(2026, 5, 2, 12, 0, 0)});
        const std::filesystem::path screenshot = env.Folder() / "drawing.png";
        auto eng = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        engine::Graphics::Get().SetDrawEveryFrame(drawEveryFrame);
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        bool observing = false;
        const auto frame = [&] {
            eng->RunFrame();
            Main* main = Main::Instance.Get();
            if (!observing && main && main->EventBus) {
                main->EventBus->SetDeliveryObserver(&Observe, &record);
                observing = true;
            }
        };
        for (int i = 0; i < 60 && !MainPageEntered(); ++i) frame();
        EXPECT_TRUE(MainPageEntered());
        Main& main = *Main::Instance.Get();
        // The opening tutorial, pressed where its hand points.
        EXPECT_TRUE(scenario::PlayOpeningTutorial(*eng));
        engine::Graphics::Get().RequestScreenshot(screenshot);
        for (int i = 0; i < 60 * 20; ++i) frame();
        EXPECT_TRUE(Code::Systems::MainGameplaySystem::Instance.Get() &&
                    Code::Systems::MainGameplaySystem::Instance.Get()->IsBattleRunning());
        EXPECT_EQ(engine::Graphics::Get().GetScreenshotState(), engine::Graphics::ScreenshotState::Written);
        record.framesDrawn = engine::Graphics::Get().FramesDrawn();
        main.EventBus->SetDeliveryObserver(nullptr, nullptr);
        eng->NotifyQuit();
        eng.reset();
        Code::Systems::BattleFlow::SetServices(nullptr);
        record.store = engine::Prefs::Current().Entries();
        return record;
    }

    static bool MainPageEntered() {
        Main* main = Main::Instance.Get();
        if (!main || !main->IsInitialised() || !main->GameStateManager) return false;
        auto* page = main->GameStateManager->CurrentState;
        return page && page->IsEntered();
    }
};

TEST_F(HeadlessDrawing, DrawingEveryFrameOrOnlyOnRequestPlaysTheSameGame) {
    const RunRecord drawn = Play(true);
    const RunRecord asked = Play(false);
    EXPECT_GT(drawn.framesDrawn, 60 * 20);
    EXPECT_EQ(asked.framesDrawn, 1) << "only the screenshot's frame is drawn";
    ASSERT_GT(drawn.deliveries.size(), 100u);
    ASSERT_EQ(asked.deliveries.size(), drawn.deliveries.size());
    for (size_t i = 0; i < drawn.deliveries.size(); ++i)
        ASSERT_EQ(asked.deliveries[i], drawn.deliveries[i]) << "delivery " << i << " at frame " << drawn.deliveries[i].frame;
    ASSERT_FALSE(drawn.store.empty());
    ASSERT_EQ(asked.store.size(), drawn.store.size());
    for (size_t i = 0; i < drawn.store.size(); ++i) {
        EXPECT_EQ(asked.store[i].key, drawn.store[i].key);
        EXPECT_EQ(asked.store[i].value, drawn.store[i].value) << drawn.store[i].key;
    }
}

}  // namespace
