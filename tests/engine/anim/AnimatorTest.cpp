/*
 * Drives an animator on a headless engine and checks its current state, its parameters and the
 * events its clips raise. Time moves by whole engine frames through RunFor, or by a direct Update
 * where a test needs a step of an exact size. A recorder on the same object stamps each event with
 * the engine time, so tests can check when events came as well as how many. The shared controller
 * is built by hand, and the event times in it are the source of the numbers expected further down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace engine;

// Writes down every animation event its object receives, with the engine time.
struct EventRecorder : Component {
    std::vector<std::pair<std::string, double>> events;
    // Optional hook, run after the event is recorded, that lets a test act on the animator from
    // inside an event.
    std::function<void(const std::string&)> onEvent;
    void OnAnimationEvent(const std::string& name) override {
        events.emplace_back(name, FrameTime::SinceStart());
        if (onEvent) onEvent(name);
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& e : events) n += e.first == name;
        return n;
    }
};

// Builds a new controller on each call, so a test can alter its copy without affecting others.
std::shared_ptr<AnimatorControllerData> UnitController() {
    auto data = std::make_shared<AnimatorControllerData>();
    data->name = "Footman";
    for (const char* trigger : {"IdleTrigger", "WalkTrigger", "AttackTrigger", "DeathTrigger", "SpecialTrigger"})
        data->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0.f});
    // Starts at 1, so the attack plays at normal speed until a test sets it.
    data->parameters.push_back({"AttackSpeedMultiplier", AnimatorParameterType::Float, 1.f});
    data->parameters.push_back({"AimX", AnimatorParameterType::Float, 0.f});
    data->parameters.push_back({"IsChanneling", AnimatorParameterType::Bool, 0.f});
    data->parameters.push_back({"SpinCount", AnimatorParameterType::Int, 0.f});
    auto state = [](std::string name, AnimationClipData clip, std::string trigger) {
        AnimatorStateData s;
        s.name = std::move(name);
        s.clip = std::move(clip);
        s.trigger = std::move(trigger);
        return s;
    };
    data->states.push_back(state("Idle", {"idle", 1.f, true, {}}, "IdleTrigger"));
    data->states.push_back(state("Walk", {"walk", 0.5f, true, {{0.25f, "OnStep"}}}, "WalkTrigger"));
    AnimatorStateData attack = state("Attack", {"attack", 1.f, false, {{0.2f, "OnAttackBegin"}, {0.6f, "OnAttack"}}}, "AttackTrigger");
    attack.speedParameter = "AttackSpeedMultiplier";
    attack.next = "Idle";
    data->states.push_back(attack);
    // Neither loops nor names a next state, so the animator is expected to stay in Death after the
    // clip ends.
    data->states.push_back(state("Death", {"death", 1.f, false, {{0.5f, "OnDeath"}}}, "DeathTrigger"));
    // With its event at time 0, each start of this state can be counted.
    AnimatorStateData special = state("Special", {"spin", 0.4f, true, {{0.f, "OnSpecialAttack"}}}, "SpecialTrigger");
    special.canRetrigger = true;
    data->states.push_back(special);
    data->defaultState = "Idle";
    return data;
}

// A headless engine with one unit object carrying an animator and an event recorder.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        unit = CreateObject("unit");
        animator = unit->AddComponent<Animator>();
        recorder = unit->AddComponent<EventRecorder>();
        animator->SetController(UnitController());
        // One frame runs here so that each test begins after the controller has had its first
        // update.
        engine.RunFrame();
    }
    void RunFor(double seconds) {
        // Runs whole frames until the clock reaches the end. The slack of 1e-6 keeps rounding in
        // the summed frame times from adding one frame too many.
        double end = FrameTime::SinceStart() + seconds;
        while (FrameTime::SinceStart() < end - 1e-6) engine.RunFrame();
    }
    Engine engine{EngineMode::Headless};
    SceneObject* unit = nullptr;
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

class EventTiming : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(EventTiming, EventsArriveAtTheirTimesScaledBySpeed) {
    const float speed = GetParam();
    animator->SetSpeed(speed);
    animator->SetTrigger("AttackTrigger");
    double start = FrameTime::SinceStart();
    // Outlasts the 1 second clip at the given speed. At 0.5 it runs for 2.5 seconds, with the
    // events due at 0.4 and 1.2 and the end of the clip at 2.
    RunFor(1.2 / speed + 0.1);
    ASSERT_EQ(recorder->events.size(), 2u);
    const double frame = 1.0 / 60.0;
    EXPECT_EQ(recorder->events[0].first, "OnAttackBegin");
    // Events are raised during a frame, so one may come up to a frame late; the extra 1 percent
    // covers rounding.
    EXPECT_NEAR(recorder->events[0].second - start, 0.2 / speed, frame * 1.01);
    EXPECT_EQ(recorder->events[1].first, "OnAttack");
    EXPECT_NEAR(recorder->events[1].second - start, 0.6 / speed, frame * 1.01);
    // The one-shot clip has gone on to Idle.
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Speeds, EventTiming, ::testing::Values(0.5f, 1.f, 2.f));

TEST_F(AnimatorTest, TriggerChangeMidClipStartsTheNewClipsEventsFromItsStart) {
    animator->SetTrigger("AttackTrigger");
    // Lands between the attack's events at 0.2 and 0.6, so only the first has been raised when the
    // state changes.
    RunFor(0.4);
    ASSERT_EQ(recorder->Count("OnAttackBegin"), 1);
    animator->SetTrigger("DeathTrigger");
    double switched = FrameTime::SinceStart();
    RunFor(1.5);
    EXPECT_EQ(recorder->Count("OnAttack"), 0);
    EXPECT_EQ(recorder->Count("OnAttackBegin"), 1);
    ASSERT_EQ(recorder->Count("OnDeath"), 1);
    EXPECT_NEAR(recorder->events.back().second - switched, 0.5, 1.0 / 60.0 * 1.01);
    EXPECT_EQ(animator->GetCurrentStateName(), "Death");
}

TEST_F(AnimatorTest, LoopingClipRaisesEachEventOncePerPassEvenInOneLongStep) {
    animator->SetTrigger("WalkTrigger");
    // A step of zero takes the trigger without advancing the clip, so the long step below starts
    // from time 0.
    animator->Update(0.f);
    ASSERT_EQ(animator->GetCurrentStateName(), "Walk");
    animator->Update(1.3f);  // passes at 0.25, 0.75 and 1.25
    EXPECT_EQ(recorder->Count("OnStep"), 3);
    RunFor(1.0);
    // The walk stood at 1.3, and another second takes it to about 2.3, past 1.75 and 2.25.
    EXPECT_EQ(recorder->Count("OnStep"), 5);
}

TEST_F(AnimatorTest, RepeatedTriggerDoesNotRestartAPlayingStateUnlessAllowed) {
    // Asking for the attack every frame must still let it reach its hit.
    animator->SetTrigger("AttackTrigger");
    // 45 frames are 0.75 seconds, past the hit at 0.6 but short of the clip's end at 1.
    for (int i = 0; i < 45; ++i) {
        animator->ResetTrigger("AttackTrigger");
        animator->SetTrigger("AttackTrigger");
        engine.RunFrame();
    }
    EXPECT_EQ(recorder->Count("OnAttack"), 1);
    // The pending trigger takes over once the clip has ended and left for Idle.
    RunFor(1.0);
    // The first attack ends about 0.25 seconds into this run, and the second raises its start
    // event some 0.2 seconds later.
    EXPECT_EQ(recorder->Count("OnAttackBegin"), 2);

    // A state that allows it restarts at once, raising its start event again.
    animator->SetTrigger("SpecialTrigger");
    // Both runs together last 0.2 seconds, less than the 0.4 second loop, so a second event can
    // come only from the restart and not from a new pass.
    RunFor(0.1);
    animator->SetTrigger("SpecialTrigger");
    RunFor(0.1);
    EXPECT_EQ(recorder->Count("OnSpecialAttack"), 2);
}

TEST_F(AnimatorTest, SpeedParameterAndZeroSpeed) {
    animator->SetFloat("AttackSpeedMultiplier", 2.f);
    animator->SetTrigger("AttackTrigger");
    // At double speed the hit at 0.6 is due after 0.3 seconds.
    RunFor(0.32);
    EXPECT_EQ(recorder->Count("OnAttack"), 1);
    animator->SetTrigger("AttackTrigger");
    RunFor(0.6);
    // The second trigger waited for the first attack to end at 0.5 seconds. At about 0.92 the
    // second attack is under way, so the speed drops to 0 in the middle of a clip.
    animator->SetSpeed(0.f);
    size_t before = recorder->events.size();
    float held = animator->GetStateTime();
    RunFor(2.0);
    EXPECT_EQ(recorder->events.size(), before);
    // Compared exactly, because at speed 0 the state time must not move at all.
    EXPECT_EQ(animator->GetStateTime(), held);
}

TEST_F(AnimatorTest, ParametersRebindAndDisable) {
    EXPECT_TRUE(animator->HasParameter("IsChanneling", AnimatorParameterType::Bool));
    // Both the name and the type have to match.
    EXPECT_FALSE(animator->HasParameter("IsChanneling", AnimatorParameterType::Trigger));
    EXPECT_FALSE(animator->HasParameter("ShieldTrigger", AnimatorParameterType::Trigger));
    // Set through the hash and read back by name, so both must lead to the same parameter.
    animator->SetFloat(Animator::StringToHash("AimX"), 0.6f);
    animator->SetInteger("SpinCount", 5);
    animator->SetBool("IsChanneling", true);
    animator->SetTrigger("ShieldTrigger");  // not declared: ignored
    EXPECT_FLOAT_EQ(animator->GetFloat("AimX"), 0.6f);
    EXPECT_EQ(animator->GetInteger("SpinCount"), 5);
    EXPECT_TRUE(animator->GetBool("IsChanneling"));
    animator->SetTrigger("WalkTrigger");
    // Stays short of the step event at 0.25, which keeps the recorder empty for the check after
    // the animator is disabled.
    RunFor(0.2);
    animator->SetTrigger("AttackTrigger");
    // No frame has run since the trigger was set, so it is still pending and Rebind has to drop it
    // along with the parameter values.
    animator->Rebind();
    // Gives a trigger that survived the rebind the chance to act before the state is checked.
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("AimX"), 0.f);
    EXPECT_EQ(animator->GetInteger("SpinCount"), 0);
    EXPECT_FALSE(animator->IsTriggerSet("AttackTrigger"));

    animator->SetTrigger("AttackTrigger");
    animator->SetEnabled(false);
    RunFor(1.0);
    EXPECT_TRUE(recorder->events.empty());
    animator->SetEnabled(true);
    // The trigger set before disabling is kept and taken now, so the hit at 0.6 falls within these
    // 0.7 seconds.
    RunFor(0.7);
    EXPECT_EQ(recorder->Count("OnAttack"), 1);
}

TEST_F(AnimatorTest, HandlerThatRebindsCutsThePassShort) {
    auto data = UnitController();
    // Index 2 is Attack. The added event shares the time 0.2 with OnAttackBegin, so both fall due
    // in the same pass, and the rebind in the first one's handler must keep the second from being
    // raised.
    data->states[2].clip.events.push_back({0.2f, "OnSecond"});
    animator->SetController(data);
    recorder->onEvent = [&](const std::string& name) {
        if (name == "OnAttackBegin") animator->Rebind();
    };
    animator->SetTrigger("AttackTrigger");
    RunFor(1.0);
    EXPECT_EQ(recorder->Count("OnAttackBegin"), 1);
    EXPECT_EQ(recorder->Count("OnSecond"), 0);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

}  // namespace
