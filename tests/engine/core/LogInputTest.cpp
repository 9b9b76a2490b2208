/*
 * Checks how log lines reach their sinks and how fed input turns into per-frame state. The log
 * tests switch the stderr echo off while they run and gather lines through a sink whose token
 * decides how long it stays registered. The input tests feed events first and then run a frame,
 * since queries answer for the last frame run. The quit tests send a request from inside a frame
 * and from before an engine exists, and read the number of frames from what Run returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EngineFixture.h"
#include "engine/core/Input.h"

using namespace engine;

namespace {

TEST(EngineLog, SinksReceiveLevelTextAndStackForErrorsUntilReleased) {
    Log::SetEchoToStderr(false);
    std::vector<LogMessage> got;
    {
        // The sink lives as long as its token. Leaving this block unregisters it, so "after
        // release" is not added and the size stays at 3.
        auto token = Log::AddSink([&](const LogMessage& m) { got.push_back(m); });
        Log::Info("value {}", 3);
        Log::Warning("careful");
        Log::Error("broken");
    }
    Log::Info("after release");
    Log::SetEchoToStderr(true);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "value 3");
    EXPECT_EQ(got[0].level, LogLevel::Info);
    EXPECT_TRUE(got[0].stackTrace.empty());
    EXPECT_EQ(got[1].level, LogLevel::Warning);
    EXPECT_EQ(got[2].level, LogLevel::Error);
    EXPECT_FALSE(got[2].stackTrace.empty());
}

TEST(EngineLog, ManyThreadsLogWhileSinksComeAndGo) {
    Log::SetEchoToStderr(false);
    std::atomic<int> count{0};
    auto token = Log::AddSink([&](const LogMessage&) { ++count; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::Info("thread line");
        });
    for (int i = 0; i < 50; ++i) {
        int local = 0;
        // The token is declared after the counter and so goes first. Once its release returns the
        // sink must not run again, or it would write to an int that is gone.
        auto churn = Log::AddSink([&local](const LogMessage&) { ++local; });
    }
    // Joining first makes the count final: 4 threads times 200 lines is 800, and the sinks that
    // come and go must not cost the lasting one a line.
    for (auto& th : threads) th.join();
    Log::SetEchoToStderr(true);
    EXPECT_EQ(count.load(), 800);
}

TEST(EngineLog, ASinkMayLogAndAFailingSinkHarmsNoOther) {
    Log::SetEchoToStderr(false);
    std::vector<std::string> got;
    // The exception must neither leave Log::Info nor keep the next sink from getting the line.
    auto thrower = Log::AddSink([](const LogMessage&) { throw std::runtime_error("sink down"); });
    auto nested = Log::AddSink([&](const LogMessage& m) {
        got.push_back(m.text);
        // The nested line comes back to this same sink, so the test on "outer" is what ends the
        // recursion.
        if (m.text == "outer") Log::Info("inner");
    });
    Log::Info("outer");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(got, (std::vector<std::string>{"outer", "inner"}));
}

class Inputs : public coretest::EngineTest {};

TEST_F(Inputs, FedEventsCountForTheNextFrameOnly) {
    Input::FeedKeyDown(Key::Space);
    Input::FeedPointerDown({100.f, 200.f});
    // A fed event stays pending until RunFrame takes it in.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    engine_->RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100.f, 200.f));
    engine_->RunFrame();
    // The press edge lasts one frame, while the held state stays until the release is taken in.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetPointer());
    Input::FeedKeyUp(Key::Space);
    Input::FeedPointerUp({110.f, 190.f});
    engine_->RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(Inputs, PressAndReleaseWithinOneFrameStillCountsAsPressed) {
    Input::FeedPointerDown({1.f, 1.f});
    Input::FeedPointerUp({1.f, 1.f});
    engine_->RunFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(Inputs, QuitFromASignalGoesThroughTheQuitPath) {
    struct QuitWatch : Component {
        int* quits;
        explicit QuitWatch(int* q) : quits(q) {}
        void OnFrame() override {
            // The request made during frame 3 lets that frame finish, so Run returns 3 and OnQuit
            // runs once.
            if (FrameTime::FrameCount() == 3) App::RequestQuitFromSignal();
        }
        void OnQuit() override { ++*quits; }
    };
    int quits = 0;
    CreateObject("main")->AddComponent<QuitWatch>(&quits);
    EXPECT_EQ(engine_->Run(), 3);
    EXPECT_EQ(quits, 1);
}

}  // namespace

TEST(QuitBeforeStart, ASignalBeforeTheEngineExistsStillQuitsItsFirstRun) {
    App::RequestQuitFromSignal();
    {
        Engine engine(EngineMode::Headless);
        // The pending request ends the run before its first frame, hence 0.
        EXPECT_EQ(engine.Run(), 0);
        EXPECT_TRUE(engine.HasQuit());
    }
    // The request ends with the engine that honoured it.
    Engine next(EngineMode::Headless);
    EXPECT_FALSE(App::IsQuitRequested());
    EXPECT_EQ(next.Run({.frames = 2}), 2);
}
