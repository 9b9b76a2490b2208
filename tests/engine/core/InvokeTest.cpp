/*
 * Checks delayed calls by name: a component registers operations, Invoke queues one with a delay,
 * and later frames run it once enough game time has passed. The tests count the runs while
 * stopping time, cancelling, destroying the owner or passing bad arguments. Frame counts rest on
 * the headless frame of 1/60 s.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {

struct Checker : Component {
    int checks = 0;
    int others = 0;
    // Registering in the constructor makes both names known before a test can call Invoke.
    Checker() {
        RegisterOperation("CheckTutorial", [this] { ++checks; });
        RegisterOperation("Other", [this] { ++others; });
    }
};

class DelayedCalls : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = CreateObject("view");
        checker = obj->AddComponent<Checker>();
    }
    SceneObject* obj = nullptr;
    Checker* checker = nullptr;
};

TEST_F(DelayedCalls, FireOnceAfterTheirDelayInGameTime) {
    checker->Invoke("CheckTutorial", 0.1f);
    checker->Invoke("Other", 0.f);
    EXPECT_TRUE(checker->IsInvoking("CheckTutorial"));
    EXPECT_EQ(checker->others, 0) << "no call inside Invoke itself";
    // A delay of zero still waits for the next frame.
    engine_->RunFrame();
    EXPECT_EQ(checker->others, 1);
    // Five frames have now run, and 5/60 = 0.083 s is short of the delay.
    Frames(4);
    EXPECT_EQ(checker->checks, 0);
    engine_->RunFrame();  // 6/60 s = 0.1 s
    EXPECT_EQ(checker->checks, 1);
    // Further frames show that the call does not repeat.
    Frames(10);
    EXPECT_EQ(checker->checks, 1);
    EXPECT_FALSE(checker->IsInvoking());
}

TEST_F(DelayedCalls, WaitWhileTimeIsStopped) {
    checker->Invoke("CheckTutorial", 0.1f);
    FrameTime::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(checker->checks, 0);
    FrameTime::SetTimeScale(1.f);
    // The delay still needs its full six frames, so the stopped second counted for nothing.
    Frames(6);
    EXPECT_EQ(checker->checks, 1);
}

TEST_F(DelayedCalls, CancelStopsOnlyTheNamedCall) {
    checker->Invoke("CheckTutorial", 0.05f);
    checker->Invoke("Other", 0.05f);
    checker->CancelInvoke("CheckTutorial");
    EXPECT_FALSE(checker->IsInvoking("CheckTutorial"));
    EXPECT_TRUE(checker->IsInvoking("Other"));
    // Ten frames are about 0.17 s, well past the 0.05 s delay, so the cancelled call had time to
    // show up.
    Frames(10);
    EXPECT_EQ(checker->checks, 0);
    EXPECT_EQ(checker->others, 1);
}

TEST_F(DelayedCalls, DieWithTheirOwner) {
    SceneObject* second = CreateObject("second");
    auto* other = second->AddComponent<Checker>();
    checker->Invoke("CheckTutorial", 0.1f);
    other->Invoke("CheckTutorial", 0.1f);
    // Two calls are queued at this point. The deferred destroy leaves its call pending for now,
    // while the immediate one below takes its call along at once.
    Destroy(checker);
    DestroyImmediate(second);
    EXPECT_EQ(engine_->PendingInvokeCount(), 1u) << "the deferred one goes with its component at the end of the frame";
    engine_->RunFrame();
    EXPECT_EQ(engine_->PendingInvokeCount(), 0u);
    Frames(10);  // under ASan a call into the freed components would be caught here
    EXPECT_TRUE(obj->GetRef());
}

TEST_F(DelayedCalls, UnknownNameOrBadDelayIsAClearError) {
    try {
        checker->Invoke("CheckTutorials", 0.1f);
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message must quote the unknown name, so that a misspelling can be found from the
        // error alone.
        EXPECT_NE(std::string(e.what()).find("\"CheckTutorials\""), std::string::npos);
    }
    EXPECT_THROW(checker->Invoke("CheckTutorial", std::nanf("")), std::invalid_argument);
    // Neither refused call may leave anything queued.
    EXPECT_FALSE(checker->IsInvoking());
}

}  // namespace
