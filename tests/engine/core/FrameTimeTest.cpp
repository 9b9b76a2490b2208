/*
 * Checks how frame lengths turn into scaled time and fixed steps, and when engine hooks run. A
 * counting component tallies the fixed steps, while the tests set the static FrameTime values and
 * drive the engine frame by frame. Frames run without an explicit length advance the headless
 * clock by 1/60 s, which the expected numbers rely on. The hook tests cover phase order, release
 * during a walk and a token that outlives its engine.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "EngineFixture.h"

using namespace engine;

namespace {

struct StepCounter : Component {
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

class FixedSteps : public coretest::EngineTest {
protected:
    StepCounter* counter = nullptr;
    // The base version must run first, because it makes the engine that the object goes into.
    void SetUp() override {
        EngineTest::SetUp();
        counter = CreateObject("counter")->AddComponent<StepCounter>();
    }
};

struct StepCase {
    const char* name;
    float scale;
    // Length of a fixed step in scaled seconds; zero means no steps.
    float fixed;
    double frameSeconds;
    int frames;
    int maxSteps;
    // Total over all the frames of the row, not per frame.
    int expectedSteps;
};

// The row as its test name reads in the runner's list.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FixedStepTable : public FixedSteps, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTable, RunsTheExpectedNumberOfSteps) {
    const StepCase& c = GetParam();
    FrameTime::SetTimeScale(c.scale);
    FrameTime::SetFixedDeltaTime(c.fixed);
    FrameTime::SetMaxFixedStepsPerFrame(c.maxSteps);
    // Lifts the limit on a single frame's delta well above the longest row, 5 s, so that the step
    // limit is what bounds the count.
    FrameTime::SetMaxDeltaTime(100.f);
    for (int i = 0; i < c.frames; ++i) engine_->RunFrame(c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
}

// Steps are scaled time divided by step length: 60 frames of 1/60 s give 1 s, and 1 / 0.02 = 50;
// at double speed, 2 / 0.04 = 50 again. A 5 s frame would owe 250 steps but is cut to 8, and three
// such frames with a limit of 4 give 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTable,
    ::testing::Values(StepCase{"OneSecondAtFiftyHertz", 1.f, 0.02f, 1.0 / 60.0, 60, 8, 50},
                      StepCase{"DoubleSpeedStepScaledToo", 2.f, 0.04f, 1.0 / 60.0, 60, 8, 50},
                      StepCase{"ScaleZero", 0.f, 0.02f, 1.0 / 60.0, 120, 8, 0},
                      StepCase{"StepZero", 1.f, 0.f, 1.0 / 60.0, 120, 8, 0},
                      StepCase{"ScaleAndStepZero", 0.f, 0.f, 1.0 / 60.0, 120, 8, 0},
                      StepCase{"LongFrameIsBounded", 1.f, 0.02f, 5.0, 1, 8, 8},
                      StepCase{"LongFramesDropTheRest", 1.f, 0.02f, 5.0, 3, 4, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedSteps, ResumingAfterAPauseDoesNotBurst) {
    FrameTime::SetFixedDeltaTime(0.02f);
    engine_->RunFrame();
    FrameTime::SetTimeScale(0.f);
    FrameTime::SetFixedDeltaTime(0.f);
    // Ten seconds pass while stopped. Had they been saved up, they would be worth 500 steps of
    // 0.02 s on resuming.
    for (int i = 0; i < 600; ++i) engine_->RunFrame();
    const int before = counter->steps;
    FrameTime::SetTimeScale(1.f);
    FrameTime::SetFixedDeltaTime(0.02f);
    engine_->RunFrame();
    // One step is possible because the first frame may have left 1/60 s over: 2/60 = 0.033 s
    // covers one step of 0.02 s but not two.
    EXPECT_LE(counter->steps - before, 1);
}

TEST_F(FixedSteps, HeadlessClockAndScaledTime) {
    FrameTime::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) engine_->RunFrame();
    EXPECT_EQ(FrameTime::FrameCount(), 60);
    EXPECT_NEAR(FrameTime::UnscaledSinceStart(), 1.0, 1e-9);
    EXPECT_NEAR(FrameTime::SinceStart(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(FrameTime::UnscaledDeltaTime(), 1.f / 60.f);
    EXPECT_FLOAT_EQ(FrameTime::DeltaTime(), 0.5f / 60.f);
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 0.5f);
}

TEST_F(FixedSteps, BadTimeValuesAreRefusedAndChangeNothing) {
    EXPECT_THROW(FrameTime::SetTimeScale(-1.f), std::invalid_argument);
    // NaN needs its own check, since comparing it with zero is false either way.
    EXPECT_THROW(FrameTime::SetTimeScale(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(FrameTime::SetFixedDeltaTime(-0.02f), std::invalid_argument);
    EXPECT_THROW(FrameTime::SetMaxFixedStepsPerFrame(0), std::invalid_argument);
    // Still the starting values, so a refused call must throw before it stores anything.
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(FrameTime::FixedDeltaTime(), 0.02f);
}

TEST_F(FixedSteps, HooksRunInPhaseAndOrderAndStopWithTheirToken) {
    std::vector<std::string> seen;
    // A step as long as a frame gives exactly one physics call per frame.
    FrameTime::SetFixedDeltaTime(1.f / 60.f);
    auto render = engine_->AddHook(EnginePhase::Render, [&] { seen.push_back("render"); });
    // Added before the hook with order -1 yet expected after it: the order number decides, not the
    // time of adding.
    auto late = engine_->AddHook(EnginePhase::Frame, [&] { seen.push_back("frame+1"); }, 1);
    auto early = engine_->AddHook(EnginePhase::Frame, [&] { seen.push_back("frame-1"); }, -1);
    auto physics = engine_->AddHook(EnginePhase::FixedStep, [&] { seen.push_back("physics"); });
    // Declared ahead of the assignment so that the lambda can capture the token by reference and
    // release it.
    HookToken begin;
    begin = engine_->AddHook(EnginePhase::BeginFrame, [&] {
        seen.push_back("begin");
        begin.Release();  // removing itself while the hooks are walked
    });
    engine_->RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "physics", "frame-1", "frame+1", "render"}));
    seen.clear();
    late.Release();
    engine_->RunFrame();
    // "begin" released itself in the first frame and "frame+1" was released between the frames.
    EXPECT_EQ(seen, (std::vector<std::string>{"physics", "frame-1", "render"}));
}

TEST(HookTokens, OutlivingTheEngineIsHarmless) {
    const testsupport::TestEnvironment env({.label = "hook_tokens", .openStore = false});
    // Lives outside the inner block, so its release comes after the engine has been destroyed.
    HookToken token;
    {
        Engine eng;
        token = eng.AddHook(EnginePhase::Frame, [] {});
    }
    token.Release();
}

}  // namespace
