/*
 * Checks when routines start, wait, nest, fail and stop, and that their coroutine frames are
 * freed. Runner supplies routines that note their progress in steps, while Tracker objects inside
 * the coroutine bodies count the frames still alive. A test starts a routine, which runs at once
 * to its first wait, then advances the engine frame by frame and compares steps, handles and
 * counts. The owner tests remove or switch off the component or its engine and expect that nothing
 * resumes afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "EngineFixture.h"

using namespace engine;

namespace {

// Counts its live instances, so a frame that never ends would show up.
struct Tracker {
    // Inside the body the name means the parameter, but it and the member refer to the same int,
    // so the destructor undoes this very increment.
    explicit Tracker(int& live) : live(live) { ++live; }
    ~Tracker() { --live; }
    int& live;
};

struct Runner : Component {
    std::vector<std::string> steps;
    int live = 0;

    // The label is taken by value so that it is kept in the coroutine frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Waits(std::string label, std::function<void()> after = {}) {
        Tracker t(live);
        steps.push_back(label + ":start");
        co_await NextFrame{};
        steps.push_back(label + ":frame");
        if (after) after();
        co_await WaitSeconds{0.5f};
        steps.push_back(label + ":half");
        co_await WaitSecondsUnscaled{0.25f};
        steps.push_back(label + ":real");
    }
    Routine Inner(int value) {
        Tracker t(live);
        co_await NextFrame{};
        steps.push_back("inner:" + std::to_string(value));
    }
    Routine Outer() {
        co_await Inner(7);
        steps.push_back("outer:after");
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("inner failure");
    }
    Routine Catching() {
        try {
            // The exception thrown in the awaited routine comes out of this co_await, so an
            // ordinary catch around it works.
            co_await Failing();
        } catch (const std::runtime_error& e) {
            steps.push_back(std::string("caught:") + e.what());
        }
    }
    // This never returns by itself. Its Tracker is released when the suspended frame is destroyed,
    // which makes it fit for checking that stopping frees frames.
    Routine Forever() {
        Tracker t(live);
        for (;;) co_await NextFrame{};
    }
};

class Routines : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = CreateObject("runner");
        runner = obj->AddComponent<Runner>();
    }
    SceneObject* obj = nullptr;
    Runner* runner = nullptr;
};

TEST_F(Routines, FirstStepRunsInsideStartAndWaitsFollowTheClocks) {
    RoutineHandle h = runner->StartRoutine(runner->Waits("a"));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"a:start"}));
    EXPECT_TRUE(h.IsRunning());
    engine_->RunFrame();
    EXPECT_EQ(runner->steps.back(), "a:frame");
    FrameTime::SetTimeScale(0.f);
    Frames(120);
    EXPECT_EQ(runner->steps.back(), "a:frame") << "scaled wait must not end while time is stopped";
    FrameTime::SetTimeScale(1.f);
    // With 60 frames to a second, 30 frames cover the 0.5 s scaled wait; the 120 frames at scale 0
    // added nothing to it. The 15 frames further down cover the 0.25 s unscaled wait in the same
    // way.
    Frames(30);
    EXPECT_EQ(runner->steps.back(), "a:half");
    FrameTime::SetTimeScale(0.f);
    Frames(15);
    EXPECT_EQ(runner->steps.back(), "a:real") << "unscaled wait runs while time is stopped";
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(engine_->RunningRoutineCount(), 0u);
    EXPECT_EQ(runner->live, 0);
}

TEST_F(Routines, NestedRoutinesAndFailuresReachTheAwaitingStep) {
    runner->StartRoutine(runner->Outer());
    runner->StartRoutine(runner->Catching());
    Frames(3);
    // Both inner routines wait one frame. The first awaiting routine goes on as soon as its inner
    // one ends, so "outer:after" comes before the second routine's "caught".
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"inner:7", "outer:after", "caught:inner failure"}));
    EXPECT_EQ(runner->live, 0);
}

TEST_F(Routines, WaitUntilAndWaitForAnother) {
    bool flag = false;
    RoutineHandle forever = runner->StartRoutine(runner->Forever());
    // A coroutine lambda keeps its captures in the closure and not in the coroutine frame, so the
    // closure needs a name that outlives the routine's steps. Calling a temporary lambda would
    // leave the captures dangling after the first wait.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        runner->steps.push_back("flag");
        co_await WaitForRoutine{forever};
        runner->steps.push_back("other ended");
    };
    runner->StartRoutine(waiter());
    Frames(3);
    EXPECT_TRUE(runner->steps.empty());
    flag = true;
    engine_->RunFrame();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"flag"}));
    // Being stopped counts as having ended, so the routine waiting on this handle goes on although
    // the loop in Forever never finished.
    runner->StopRoutine(forever);
    EXPECT_FALSE(forever.IsRunning());
    Frames(2);
    EXPECT_EQ(runner->steps.back(), "other ended");
}

struct StopCase {
    const char* name;
    int how;  // 0 destroy object, 1 destroy component, 2 destroy immediately, 3 deactivate, 4 stop all, 5 engine gone
};

// The row as its test name reads in the runner's list.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RoutineOwnerGone : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineOwnerGone, NoStepRunsAfterwardsAndFramesAreFreed) {
    int resumed = 0;
    // These counters belong to the test and not to the runner, so they can still be read after the
    // runner is destroyed.
    int live = 0;
    auto body = [&]() -> Routine {
        Tracker t(live);
        for (;;) {
            co_await NextFrame{};
            ++resumed;
        }
    };
    runner->StartRoutine(body());
    runner->StartRoutine(runner->Forever());
    engine_->RunFrame();
    ASSERT_EQ(resumed, 1);
    switch (GetParam().how) {
        case 0: Destroy(obj); break;
        case 1: Destroy(runner); break;
        case 2: DestroyImmediate(obj); break;
        case 3: obj->SetActive(false); break;
        case 4: runner->StopAllRoutines(); break;
        case 5:
            // Both the engine and the runner are gone after this, so the case checks its count
            // here and returns before the code below would use either.
            engine_.reset();
            EXPECT_EQ(live, 0);
            return;
    }
    // In cases 0 to 2 the runner is being destroyed and must not be read, so 0 stands in. For 3
    // and 4 the count is taken before another frame runs, which demands that the frames are freed
    // by the call itself.
    const int runnerLive = GetParam().how == 3 || GetParam().how == 4 ? runner->live : 0;
    Frames(3);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(runnerLive, 0);
    EXPECT_EQ(engine_->RunningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineOwnerGone,
                         ::testing::Values(StopCase{"DestroyObject", 0}, StopCase{"DestroyComponent", 1},
                                           StopCase{"DestroyImmediately", 2}, StopCase{"Deactivate", 3},
                                           StopCase{"StopAll", 4}, StopCase{"EngineGone", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, RoutineThatDestroysItsOwnerEndsCleanly) {
    int live = 0;
    auto body = [&]() -> Routine {
        Tracker t(live);
        co_await NextFrame{};
        // The step that destroys its owner still runs on to its next wait; it must not be resumed
        // from there, and its frame must be freed.
        Destroy(obj);
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    };
    runner->StartRoutine(body());
    Frames(3);
    EXPECT_EQ(live, 0);
}

TEST_F(Routines, RoutineStoppingItselfIsSafe) {
    // The body captures this by reference. It is filled when StartRoutine returns, which is after
    // the first step has reached its wait, so the handle is set by the time the next frame uses
    // it.
    RoutineHandle self;
    int live = 0;
    auto body = [&]() -> Routine {
        Tracker t(live);
        co_await NextFrame{};
        runner->StopRoutine(self);
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after stopping itself";
    };
    self = runner->StartRoutine(body());
    Frames(3);
    EXPECT_EQ(live, 0);
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedWithAnError) {
    std::vector<LogMessage> messages;
    auto sink = Log::AddSink([&](const LogMessage& m) { messages.push_back(m); });
    obj->SetActive(false);
    int live = 0;
    auto body = [&]() -> Routine {
        Tracker t(live);
        co_return;
    };
    // A refused start gives an invalid handle and logs one error that names the object. The count
    // of 0 shows that no coroutine frame is left holding a Tracker.
    RoutineHandle h = runner->StartRoutine(body());
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(live, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, LogLevel::Error);
    EXPECT_NE(messages[0].text.find("runner"), std::string::npos);
}

TEST_F(Routines, FailureOfATopLevelRoutineReachesTheFrame) {
    runner->StartRoutine(runner->Failing());
    // The first step ends at its wait, so the throw happens in this frame and leaves through
    // RunFrame. The failed routine is dropped, and the next frame runs normally.
    EXPECT_THROW(engine_->RunFrame(), std::runtime_error);
    EXPECT_EQ(engine_->RunningRoutineCount(), 0u);
    EXPECT_NO_THROW(engine_->RunFrame());
}

}  // namespace
