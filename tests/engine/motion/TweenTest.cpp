/*
 * Tests the tween core by stepping TweenManager::Main() by hand, without an engine. Run feeds it
 * fixed steps as a pair of scaled and real delta times and keeps the real clock in now, so
 * callbacks can record when they fired. On top of this the tests cover sequences, loops, kill and
 * pause, lookup by id or target, and targets that die early. The manager is shared by all tests,
 * so the fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"

namespace {

using namespace engine;

// Starts every test on an empty main manager.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        // The update of zero length gives the manager a pass over its list after the kill without
        // moving any clock.
        TweenManager::Main().KillAll();
        TweenManager::Main().Update(0.f, 0.f);
    }
    // Runs frames of `step` real seconds under a time scale.
    void Run(float seconds, float step = 0.01f, float timeScale = 1.f) {
        // Rounding matters because a float quotient such as 0.3 / 0.01 may land just below the
        // whole number, and truncation would then lose a frame.
        int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so a callback fired in the first frame records
            // one step and not 0.
            now += step;
            // The first argument is scaled time and the second real time; tweens that ignore the
            // time scale follow the second.
            TweenManager::Main().Update(step * timeScale, step);
        }
    }
    // Counts real seconds whatever the time scale. Each test gets a new fixture, so it starts at
    // 0.
    float now = 0.f;
};

struct Timing {
    float timeScale;
    bool ignoreTimeScale;
};

// The row as its test name reads in the runner's list.
void PrintTo(const Timing& c, std::ostream* os) { *os << "time scale " << c.timeScale << (c.ignoreTimeScale ? ", unscaled" : ""); }

class SequenceTiming : public TweenTest, public ::testing::WithParamInterface<Timing> {};

// A sequence eased by InQuad over 2 s: callbacks at 0, 0.75 and 1.5 on its timeline fire
// when the eased playhead reaches them, and the nested value tween follows the eased time.
TEST_P(SequenceTiming, CallbacksAndIntervalsFireAtEasedTimes) {
    const Timing timing = GetParam();
    std::vector<std::pair<std::string, float>> fired;
    // Starting at -1 separates a value that was never written from a written 0.
    float value = -1.f;
    Sequence seq = Tweens::NewSequence();
    // On the 2 s timeline A sits at 0, the first value runs from 0 to 1, the interval lasts until
    // 1.5, B sits at 1.5 and the second value runs from 1.5 to 2. C is inserted at 0.75 and does
    // not lengthen the sequence.
    seq.AppendCallback([&] { fired.emplace_back("A", now); })
        .Append(Tweens::Value(0.f, 10.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { fired.emplace_back("B", now); })
        .Append(Tweens::Value(10.f, 20.f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.75f, [&] { fired.emplace_back("C", now); })
        .SetEase(Ease::InQuad)
        .SetIgnoreTimeScale(timing.ignoreTimeScale);
    bool completed = false;
    seq.OnComplete([&] { completed = true; });

    const float step = 0.005f;
    // The rate is timeline seconds per real second: the time scale, or 1 when the sequence ignores
    // it.
    float rate = timing.ignoreTimeScale ? 1.f : timing.timeScale;
    // With a stopped clock the sequence stays at position 0. A lies exactly there, so it may fire
    // or not; B and C may not, and the sequence still counts as playing. This branch must also
    // return before the rate is used as a divisor.
    if (rate == 0.f) {
        Run(3.f, step, timing.timeScale);
        for (const auto& f : fired) EXPECT_EQ(f.first, "A");
        EXPECT_LE(value, 0.f);
        EXPECT_FALSE(completed);
        EXPECT_TRUE(seq.IsPlaying());
        return;
    }
    // Real time at which the eased playhead reaches a timeline position p: 2 * sqrt(p / 2) / rate.
    auto at = [&](float p) { return 2.f * std::sqrt(p / 2.f) / rate; };
    // At rate 1 at(0.5) is 1 s, half of the ease; InQuad turns 0.5 into 0.25, which is 0.5 s on
    // the timeline, and there the value is 5. The extra half step keeps rounding from stopping a
    // frame short.
    Run(at(0.5f) + step / 2, step, timing.timeScale);
    // The tolerance grows with the rate because each frame then covers more of the timeline.
    EXPECT_NEAR(value, 5.f, 0.1f * rate + 0.01f);
    // Run takes a length and not an end time, so the time already spent is subtracted. One more
    // step carries it past the end.
    Run(at(2.f) - now + step, step, timing.timeScale);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "A");
    EXPECT_NEAR(fired[0].second, step, 1e-4f);
    // C was added after B but comes first, since callbacks fire by timeline position and not by
    // the order they were added.
    EXPECT_EQ(fired[1].first, "C");
    // A callback can only fire on a frame, so it may come up to one step after its exact time,
    // here about 1.22 s at rate 1.
    EXPECT_NEAR(fired[1].second, at(0.75f), step * 1.01f);
    EXPECT_EQ(fired[2].first, "B");
    EXPECT_NEAR(fired[2].second, at(1.5f), step * 1.01f);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 20.f);
    EXPECT_FALSE(seq.IsPlaying());
}

// The unscaled rows must behave like rate 1 at time scales 2 and 0 alike, while the scaled row at
// 0 takes the early return.
INSTANTIATE_TEST_SUITE_P(TimeScales, SequenceTiming,
                         ::testing::Values(Timing{1.f, false}, Timing{2.f, false}, Timing{0.f, false},
                                           Timing{2.f, true}, Timing{0.f, true}));

TEST_F(TweenTest, KillWithoutCompletingLeavesValueAndSkipsCompletion) {
    float value = 0.f;
    int completes = 0, kills = 0;
    Tween t = Tweens::Value(0.f, 1.f, 1.f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Run(0.5f);
    t.Kill();
    float held = value;
    // Running well past the original end shows that the killed tween neither writes again nor
    // completes late.
    Run(1.f);
    EXPECT_NEAR(held, 0.5f, 0.02f);
    EXPECT_EQ(value, held);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Kill(true);  // a dead handle is inert
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndOnce) {
    float value = 0.f;
    int completes = 0, kills = 0;
    Tween t = Tweens::Value(0.f, 1.f, 1.f, [&](float v) { value = v; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Run(0.2f);
    t.Kill(true);
    // The end value is there as soon as Kill(true) returns, before any further update.
    EXPECT_EQ(value, 1.f);
    // More frames must not fire either callback again, and afterwards the manager must hold
    // nothing.
    Run(1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, KillingACompletedSequenceRunsItsCallbacksToTheEnd) {
    std::vector<int> order;
    float scale = 1.f;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::To([&] { return scale; }, [&](float v) { scale = v; }, 2.f, 0.5f))
        .AppendCallback([&] { order.push_back(1); })
        .Append(Tweens::To([&] { return scale; }, [&](float v) { scale = v; }, 0.5f, 0.5f))
        .OnComplete([&] { order.push_back(2); });
    Run(0.1f);
    // At 0.1 s only the first tween has begun. Completing has to play through everything left, in
    // order: the first tween, the callback, the second tween down to 0.5, then OnComplete, which
    // gives 1 before 2.
    seq.Kill(true);
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, FinishedHandleIsSafeAndReadsNotPlaying) {
    int completes = 0;
    Tween t = Tweens::DelayedCall(0.1f, [&] { ++completes; });
    EXPECT_TRUE(t.IsPlaying());
    Run(0.2f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(t.IsActive());
    // The tween has finished, so each call from here on must do nothing. That includes the
    // OnComplete added below, which would raise the count to 2 if it ever ran.
    t.Pause();
    t.Resume();
    t.Kill(true);
    t.SetEase(Ease::OutBack).OnComplete([&] { ++completes; });
    Run(0.2f);
    EXPECT_EQ(completes, 1);
    // A default-constructed handle refers to no tween and must accept the same calls.
    Tween empty;
    EXPECT_FALSE(empty.IsPlaying());
    empty.Kill();
}

struct LoopCase {
    LoopType type;
    float at;
    float expected;
};

// The row as its test name reads in the runner's list.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << "loop " << static_cast<int>(c.type) << " at " << c.at; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueFollowsLoopType) {
    const LoopCase c = GetParam();
    float value = -1.f;
    // Three loops of 1 s end at 3 s, so the rows that look at 5 s check the resting value.
    Tweens::Value(0.f, 10.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3, c.type);
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 0.05f);
}

// At 1.25 s Restart is a quarter into its second pass, at 2.5, while Yoyo is on its way back at 10
// - 2.5 = 7.5. Yoyo's third pass goes forward, so it rests at 10. Incremental adds 10 per pass: 10
// + 5 = 15 at 1.5 s and 30 at the end.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 1.25f, 2.5f},
                                           LoopCase{LoopType::Restart, 5.f, 10.f},
                                           LoopCase{LoopType::Yoyo, 1.25f, 7.5f},
                                           LoopCase{LoopType::Yoyo, 2.5f, 5.f},
                                           LoopCase{LoopType::Yoyo, 5.f, 10.f},
                                           LoopCase{LoopType::Incremental, 1.5f, 15.f},
                                           LoopCase{LoopType::Incremental, 5.f, 30.f}));

TEST_F(TweenTest, EndlessLoopsKeepGoingAndSequenceLoopsRefireCallbacks) {
    float value = 0.f;
    // A loop count of -1 repeats without end.
    Tween endless = Tweens::Value(0.f, 1.f, 0.1f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(-1);
    int ticks = 0;
    Sequence pulse = Tweens::NewSequence();
    pulse.AppendInterval(0.25f).AppendCallback([&] { ++ticks; }).SetLoops(-1, LoopType::Restart);
    Run(100.005f, 0.01f);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_GE(value, 0.f);
    EXPECT_LE(value, 1.f);
    // One pass takes 0.25 s, so 100 s give about 400 calls; one more or less is allowed for
    // rounding at the last frame.
    EXPECT_NEAR(ticks, 400, 1);
    // Elapsed adds up over all loops and does not restart with each 0.1 s pass.
    EXPECT_NEAR(endless.Elapsed(), 100.f, 0.05f);
}

TEST_F(TweenTest, YoyoSequenceLoopsPlayNestedTweensBackwards) {
    float value = 0.f;
    std::vector<float> marks;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::Value(0.f, 4.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { marks.push_back(value); })
        .SetLoops(2, LoopType::Yoyo);
    Run(1.5f);
    // 1.5 s is halfway through the backward pass, so the nested tween reads 4 * 0.5 = 2.
    EXPECT_NEAR(value, 2.f, 0.05f);
    Run(0.6f);
    EXPECT_EQ(value, 0.f);
    // The callback at 0.5 s fires once going forward and once coming back.
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(TweenTest, NestedTweensTakeTheirStartWhenTheSequenceReachesThem) {
    float scale = 1.f;
    auto get = [&] { return scale; };
    auto set = [&](float v) { scale = v; };
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::To(get, set, 1.4f, 0.15f).SetEase(Ease::Linear))
        .Append(Tweens::To(get, set, 1.f, 0.2f).SetEase(Ease::Linear));
    // This stops 0.1 s into the second tween. Had that tween read its start when it was created,
    // it would run from 1 to 1 and the scale would be 1 here.
    Run(0.15f + 0.1f);
    // Halfway down from 1.4 (not from 1).
    EXPECT_NEAR(scale, 1.2f, 0.03f);
}

TEST_F(TweenTest, RelativeTweenAddsToTheStart) {
    float angle = 30.f;
    // SetRelative turns the end value into an offset, so the tween ends at 30 - 720 = -690.
    Tweens::To([&] { return angle; }, [&](float v) { angle = v; }, -720.f, 1.f).SetRelative().SetEase(Ease::Linear);
    Run(1.01f);
    EXPECT_FLOAT_EQ(angle, -690.f);
}

TEST_F(TweenTest, KillAndPauseByIdAndTarget) {
    // SetTarget and Kill need an Object, and an empty subclass is enough to act as the key.
    struct Owner : Object {};
    Owner panel;
    int a = 0, b = 0, c = 0;
    Tweens::DelayedCall(0.1f, [&] { ++a; }).SetId("sign");
    Tweens::DelayedCall(0.1f, [&] { ++b; }).SetTarget(panel);
    Tween other = Tweens::DelayedCall(0.1f, [&] { ++c; }).SetId("other");
    EXPECT_EQ(TweenManager::Main().PauseById("other"), 1);
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(TweenManager::Main().KillById("sign"), 1);
    // The true asks for completion, so b's callback runs inside this call. The kill by id above
    // does not complete, which is why a stays 0.
    EXPECT_EQ(TweenManager::Main().Kill(panel, true), 1);
    EXPECT_EQ(b, 1);
    // This run is twice the delay, so c staying at 0 shows that a paused call does not count down.
    Run(0.2f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 0);
    TweenManager::Main().ResumeById("other");
    Run(0.2f);
    EXPECT_EQ(c, 1);
}

TEST_F(TweenTest, DelayedCallsRunOnTheirOwnClock) {
    int scaled = 0, unscaled = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    // The last argument puts this call on real time.
    Tweens::DelayedCall(0.5f, [&] { ++unscaled; }, true);
    Run(1.f, 0.01f, 0.f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // 0.26 real seconds at scale 2 are 0.52 scaled ones, just past the 0.5 s delay that made no
    // progress while the scale was 0.
    Run(0.26f, 0.01f, 2.f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, TargetDestroyedMidFlightIsNeverTouched) {
    struct Sprite : Object {
        float alpha = 1.f;
    };
    auto sprite = std::make_unique<Sprite>();
    // The lambdas capture this raw pointer, which goes stale when the unique_ptr is reset below.
    // Only the tweens' link to their target can then keep them from writing through it.
    Sprite* raw = sprite.get();
    int completes = 0, kills = 0;
    // Even OnKill writes through raw, so ending a tween because its target died must skip that
    // callback as well as OnComplete.
    Tween solo = Tweens::To([raw] { return raw->alpha; }, [raw](float v) { raw->alpha = v; }, 0.f, 1.f)
                     .SetTarget(*raw)
                     .OnComplete([&] { ++completes; })
                     .OnKill([raw, &kills] { raw->alpha = 5.f, ++kills; });
    Sequence seq = Tweens::NewSequence();
    float other = 0.f;
    // One child is tied to the sprite and the one joined to it is not. The sequence has to drop
    // the first and still carry the second to its end.
    seq.Append(Tweens::Value(0.f, 1.f, 1.f, [raw](float v) { raw->alpha = v; }).SetTarget(*raw))
        .Join(Tweens::Value(0.f, 1.f, 1.f, [&](float v) { other = v; }).SetEase(Ease::Linear));
    Tween paused = Tweens::Value(0.f, 1.f, 1.f, [raw](float v) { raw->alpha = v; }).SetTarget(*raw);
    // A paused tween is not being advanced, yet it must also notice that its target is gone and
    // must not come back on Resume.
    paused.Pause();
    Run(0.3f);
    sprite.reset();
    Run(1.f);  // any write through `raw` here is a use after free
    EXPECT_FALSE(solo.IsActive());
    EXPECT_FALSE(paused.IsActive());
    paused.Resume();
    Run(0.1f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(other, 1.f);
    // Either state is accepted, because a finished sequence may already have been released.
    EXPECT_TRUE(seq.IsComplete() || !seq.IsActive());
}

TEST_F(TweenTest, ListToleratesTweensCreatedAndKilledInsideCallbacks) {
    std::vector<std::string> log;
    // Created first, so it is updated first and still logs once before the callback after it kills
    // it.
    Tween victim = Tweens::Value(0.f, 1.f, 1.f, [&](float) { log.push_back("victim"); });
    Tweens::DelayedCall(0.f, [&] {
        log.push_back("first");
        victim.Kill();
        Tweens::DelayedCall(0.f, [&] {
            log.push_back("spawned");
            TweenManager::Main().KillAll();
        });
    });
    Tweens::Value(0.f, 1.f, 1.f, [&](float) { log.push_back("after"); });
    // The call spawned during this update must wait for the next one, and killing an earlier entry
    // must not make the loop skip the tween that logs "after".
    TweenManager::Main().Update(0.01f, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"victim", "first", "after"}));
    TweenManager::Main().Update(0.01f, 0.01f);
    // KillAll runs inside this callback, while the manager is going through its list; nothing may
    // log after it.
    EXPECT_EQ(log.back(), "spawned");
    TweenManager::Main().Update(0.01f, 0.01f);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, CurveEaseShapesTheProgress) {
    float value = 0.f;
    // This curve falls from 1 to 0, so the value starts at 1. At 0.25 s it is 2 * 0.25^3 - 3 *
    // 0.25^2 + 1 = 0.84375.
    Tweens::Value(0.f, 1.f, 1.f, [&](float v) { value = v; }).SetEase(AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.f));
    Run(0.25f);
    EXPECT_NEAR(value, 0.84375f, 0.02f);
}

}  // namespace
