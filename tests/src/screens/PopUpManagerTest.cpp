/*
 * Steps the pop-up queue frame by frame and checks when it may open an announcement: on the main
 * page, unlocked, with no other window open, no press under way and the pause after the last close
 * over. The window machine is real, while a fake stored under the Unlock key decides whether there
 * is something to announce. Page changes are published as events without loading a scene. Frame
 * runs the engine before the queue, so each update sees the input and game time of the frame just
 * run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/store/Prefs.h"
#include "src/core/RoutineRunner.h"
#include "src/screens/PopUpManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/IQueueablePopUpState.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/screens/windows/UnlockWindowStateController.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Managers::PopUpManager;
using Code::StateManagement::GameStateManager;
using Code::StateManagement::GameStateMachine;
using Code::StateManagement::GameStateType;
using Code::StateManagement::WindowStateManager;
using Code::StateManagement::WindowStateType;

// An announcement window whose answer the test sets, counting how often it is asked.
class FakeAnnouncement : public Code::StateManagement::IQueueablePopUpState {
public:
    bool CanOpen() override {
        // Counts the question before answering it, so a test can tell a queue that asked and got
        // no from one that did not ask at all.
        ++asked;
        return hasSomething;
    }
    bool hasSomething = false;
    int asked = 0;
};

// A headless engine with both state machines, the feature unlock and item windows as views, and
// a pop-up queue whose unlock window answers through a fake.
class PopUpQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "popup"});
        eng = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::Templates::Register("UI/Windows/win_FeatureUnlock", [](engine::SceneObject& root) {
            root.AddComponent<Code::StateManagement::UnlockWindowStateController>();
        });
        engine::Templates::Register("UI/Windows/win_ItemInfo", [](engine::SceneObject& root) {
            root.AddComponent<Code::UI::ItemInfoWindowStateController>();
        });
        // The runner is made first because both the page manager and the queue are given it.
        runner = engine::CreateObject("Runner")->AddComponent<Code::Core::RoutineRunner>();
        windows = std::make_unique<WindowStateManager>();
        pages = std::make_unique<GameStateManager>(*runner);
        queue = std::make_unique<PopUpManager>();
        queue->SetDependencies(windows.get(), runner);
        queue->Init();
        // Init comes first, then the fake takes the place of the Unlock entry. The real window
        // still opens; just the answer to CanOpen is replaced.
        queue->queueableStates[WindowStateType::Unlock] = &announcement;
        eng->RunFrame();
    }
    void TearDown() override {
        // The queue holds a plain pointer to the window manager, so it goes first. The engine,
        // which owns the runner, goes after the managers that use it.
        queue.reset();
        pages.reset();
        windows.reset();
        eng.reset();
        env_.reset();
    }

    // Publishes the change event directly, so the queue hears of the page at once and no load has
    // to be waited for.
    void EnterPage(GameStateType type) { GameStateMachine::OnStateChanged.Publish(pages->GetState(type)); }
    void Frame() {
        eng->RunFrame();
        // The queue does not run as part of the engine's frame here and needs its own update.
        queue->OnUpdate();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    WindowStateType Current() const { return windows->CurrentState ? windows->CurrentState->Type : WindowStateType::None; }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> eng;
    Code::Core::RoutineRunner* runner = nullptr;
    std::unique_ptr<WindowStateManager> windows;
    std::unique_ptr<GameStateManager> pages;
    std::unique_ptr<PopUpManager> queue;
    FakeAnnouncement announcement;
};

TEST_F(PopUpQueueTest, AnnouncementsFollowEachOtherWithAPauseAfterEachClose) {
    EnterPage(GameStateType::MainGameplay);
    announcement.hasSomething = true;
    Frame();
    EXPECT_EQ(Current(), WindowStateType::Unlock);

    windows->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    Frames(3);  // 0.05 s of game time
    EXPECT_EQ(Current(), WindowStateType::None);
    // The pause ends between the third and the fifth frame: at 0.05 s for three frames, five come
    // to about 0.083 s.
    Frames(2);
    EXPECT_EQ(Current(), WindowStateType::Unlock);
}

TEST_F(PopUpQueueTest, QueueWorksOnTheMainPageOnlyAndNotWhileLocked) {
    announcement.hasSomething = true;
    EnterPage(GameStateType::Talents);
    Frames(3);
    // A count of 0 shows that the queue stayed idle on this page, not that it asked and was
    // refused.
    EXPECT_EQ(announcement.asked, 0);
    EXPECT_EQ(Current(), WindowStateType::None);

    EnterPage(GameStateType::MainGameplay);
    queue->LockUnlocks = true;
    Frames(3);
    EXPECT_EQ(announcement.asked, 0);

    // Nothing has to be requested again: the announcement is still available, so the first
    // unlocked frame opens it.
    queue->LockUnlocks = false;
    Frame();
    EXPECT_EQ(Current(), WindowStateType::Unlock);
}

TEST_F(PopUpQueueTest, AnAnnouncementWaitsForAPressUnderWayToEnd) {
    EnterPage(GameStateType::MainGameplay);
    engine::Input::FeedPointerDown({270.f, 279.f});
    // This frame lets the press begin before there is something to announce.
    Frame();
    announcement.hasSomething = true;
    Frames(4);
    EXPECT_EQ(Current(), WindowStateType::None) << "opened under a held pointer";
    engine::Input::FeedPointerUp({270.f, 279.f});
    // The release still counts as part of the press, so this frame must stay without a window and
    // the next one opens it.
    Frame();
    EXPECT_EQ(Current(), WindowStateType::None) << "opened on the release's frame, taking it";
    Frame();
    EXPECT_EQ(Current(), WindowStateType::Unlock);
}

TEST_F(PopUpQueueTest, AnotherWindowIsNeverCoveredButTheQueueKeepsAsking) {
    EnterPage(GameStateType::MainGameplay);
    windows->ChangeState(WindowStateType::ItemInfo);
    announcement.hasSomething = true;
    Frames(5);
    // One question per frame, even though the open window keeps the answer from being used.
    EXPECT_EQ(announcement.asked, 5);
    EXPECT_EQ(Current(), WindowStateType::ItemInfo);
}

TEST_F(PopUpQueueTest, PauseOfAnEarlierCloseDoesNotUnblockOverANewerWindow) {
    EnterPage(GameStateType::MainGameplay);
    windows->ChangeState(WindowStateType::ItemInfo);
    windows->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    Frame();
    // A window opens while the pause of the close runs, and stays open after it ends.
    windows->ChangeState(WindowStateType::ItemInfo);
    announcement.hasSomething = true;
    // Ten frames are about 0.17 s, well past the end of the pause that the earlier close began. If
    // that pause cleared the block when it ended, the announcement would open over the item
    // window.
    Frames(10);
    EXPECT_EQ(Current(), WindowStateType::ItemInfo);
    EXPECT_TRUE(queue->HasOpenPopUp());

    windows->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    // The second close starts a pause of its own, and five frames are again enough for it.
    Frames(5);
    EXPECT_EQ(Current(), WindowStateType::Unlock);
}

TEST_F(PopUpQueueTest, PauseStandsStillAtGameSpeedZero) {
    EnterPage(GameStateType::MainGameplay);
    windows->ChangeState(WindowStateType::ItemInfo);
    // The scale is set before the close, so the whole pause falls into stopped time.
    engine::FrameTime::SetTimeScale(0.f);
    windows->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    announcement.hasSomething = true;
    // Thirty frames would be about half a second at normal speed, far more than the pause needs.
    // Since it counts game time, none of it passes.
    Frames(30);
    EXPECT_EQ(Current(), WindowStateType::None);
    // Back to normal speed, the pause runs its usual length.
    engine::FrameTime::SetTimeScale(1.f);
    Frames(5);
    EXPECT_EQ(Current(), WindowStateType::Unlock);
}

TEST_F(PopUpQueueTest, RecordIsKeptAsStored) {
    engine::Prefs::Current().SetString(PopUpManager::SaveKey, R"({"isRateUsShown":true})");
    // A second manager is used because the record must already be stored when Init reads it; the
    // fixture's own queue was initialised earlier.
    PopUpManager other;
    other.SetDependencies(windows.get(), runner);
    other.Init();
    EXPECT_TRUE(other.SaveData().isRateUsShown);
    // Deleting the key proves that the text found below was written by OnAppPaused and is not the
    // one stored above.
    engine::Prefs::Current().DeleteKey(PopUpManager::SaveKey);
    other.OnAppPaused();
    EXPECT_EQ(engine::Prefs::Current().GetString(PopUpManager::SaveKey), R"({"isRateUsShown":true})");
}

}  // namespace
