/*
 * Drives AppTiming through start, pause, resume and quit on a headless engine, with a clock the
 * tests move by hand and a temporary preference store. The usual path is to seed the store, call
 * Start so that Init reads it, advance the clock, call a lifecycle method, then check the store
 * and FrameTime. Seeding has to come before Start, because the clocks are restored there. Playtime
 * and the speed are static state shared by all tests, so they have to be put back between runs.
 * The last test checks the LocalTime texts that the stored lifetime relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/FrameTime.h"
#include "src/core/AppTiming.h"
#include "src/core/LocalTime.h"
#include "tests/src/core/CoreFixture.h"

using Code::Core::AppTiming;
using Code::Core::LocalTime;
using engine::FrameTime;

namespace {

class AppTimingTest : public coretest::CoreTest {
protected:
    // Playtime is static and outlives the object, so it is zeroed here; otherwise the next test
    // would start from this one's total. The timing object goes first, while the engine still
    // exists, and the base class then drops the engine.
    void TearDown() override {
        timing_.reset();
        AppTiming::Playtime = AppTiming::Duration(0);
        coretest::CoreTest::TearDown();
    }
    AppTiming& Start(float baseSpeed = 1.5f) {
        // The new object is built before the assignment destroys the old one, so a test that
        // starts twice resets timing_ first to keep the two from overlapping.
        timing_ = std::make_unique<AppTiming>();
        timing_->Init(baseSpeed);
        return *timing_;
    }
    std::unique_ptr<AppTiming> timing_;
};

TEST_F(AppTimingTest, FirstRunCountsFromStartUpAndThePauseWritesBothKeys) {
    AppTiming& timing = Start();
    // Init on an empty store writes nothing; the keys first appear at the pause.
    EXPECT_FALSE(Store().HasKey(AppTiming::LifetimeKey));
    EXPECT_EQ(AppTiming::Playtime.count(), 0);
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 1.5f);
    // The fixed step scales with the speed: 1.5 * 0.02 gives 0.03.
    EXPECT_FLOAT_EQ(FrameTime::FixedDeltaTime(), 1.5f * 0.02f);

    Advance(59.9);
    EXPECT_NEAR(AppTiming::Lifetime().count(), 59.9, 1e-6);
    EXPECT_NEAR(AppTiming::SessionTime().count(), 59.9, 1e-6);
    timing.OnAppPaused();
    // The stored lifetime is the moment of the first start, 09:26:53, not the moment of the pause
    // 59.9 seconds later.
    EXPECT_EQ(Store().GetString(AppTiming::LifetimeKey), "2026-03-14 09:26:53");
    // Whole seconds are stored and the fraction is cut, so 59.9 gives 59, not 60.
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 59);
    EXPECT_EQ(FrameTime::TimeScale(), 0);
    EXPECT_EQ(FrameTime::FixedDeltaTime(), 0);
}

TEST_F(AppTimingTest, RestoresStoredClocks) {
    Store().SetString(AppTiming::LifetimeKey, "2025-12-31 23:00:00");
    Store().SetInt(AppTiming::PlaytimeKey, 5400);
    Start();
    EXPECT_EQ(AppTiming::Playtime.count(), 5400);
    // Tick difference turned into seconds: 72 days and 10:26:53 lie between the two times, which
    // is 6258413.
    double expected = static_cast<double>(now_ - *LocalTime::ParseText("2025-12-31 23:00:00")) / LocalTime::TicksPerSecond;
    EXPECT_DOUBLE_EQ(AppTiming::Lifetime().count(), expected);
}

TEST_F(AppTimingTest, AnUnreadableStoredClockIsKeptAsItIs) {
    Store().SetString(AppTiming::LifetimeKey, "14/03/2026 9:26 PM");
    // A text under a key that should hold a number: the second way in which a stored clock can be
    // unreadable.
    Store().SetString(AppTiming::PlaytimeKey, "lots");
    AppTiming& timing = Start();
    // The lifetime does not fall back to year 1.
    EXPECT_LT(AppTiming::Lifetime().count(), 1);
    // Gives both save points below new time to write, so an unchanged store shows that they held
    // back.
    Advance(10);
    timing.OnAppPaused();
    timing.QuitGame();
    EXPECT_EQ(Store().GetString(AppTiming::LifetimeKey), "14/03/2026 9:26 PM");
    EXPECT_EQ(Store().GetString(AppTiming::PlaytimeKey), "lots");
}

TEST_F(AppTimingTest, APlaytimeAtTheLargestCountIsWrittenBackThereAndOneBelowZeroIsLeftAlone) {
    // Adding the 30 played seconds to this value would overflow, so the sum has to stop at the
    // largest count.
    Store().SetInt(AppTiming::PlaytimeKey, INT64_MAX);
    AppTiming& timing = Start();
    Advance(30);
    timing.OnAppPaused();
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), INT64_MAX);
    // Starts a second stretch of play, so that the quit also has time to add to the full count.
    timing.ResumeGame(0);
    Advance(30);
    timing.QuitGame();
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), INT64_MAX);

    // Playtime cannot be below 0: such a number is no playtime, and is kept as it stands.
    timing_.reset();
    // The static total still holds the huge count from the first half; without this the zero
    // expected below could not be told from a leftover.
    AppTiming::Playtime = AppTiming::Duration(0);
    Store().SetInt(AppTiming::PlaytimeKey, -5);
    AppTiming& again = Start();
    EXPECT_EQ(AppTiming::Playtime.count(), 0);
    Advance(30);
    again.OnAppPaused();
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), -5);
    EXPECT_TRUE(Logged("AppTiming: the stored playtime -5 is below 0; it is kept as it is"));
}

TEST_F(AppTimingTest, SpeedChangesFollowTheFixedStepAndResumeToTheBase) {
    Start(1.5f);
    struct Step {
        float speed;
        float expectedScale;
    };
    // A speed below zero is held at 0: -0.5 gives scale 0 and fixed step 0.
    for (Step s : {Step{2, 2}, Step{3, 3}, Step{-0.5f, 0}, Step{0.5f, 0.5f}}) {
        AppTiming::SetGameSpeed(s.speed, 0);
        EXPECT_FLOAT_EQ(FrameTime::TimeScale(), s.expectedScale);
        EXPECT_FLOAT_EQ(FrameTime::FixedDeltaTime(), s.expectedScale * 0.02f);
    }
    // A negative duration acts like 0, so the speed is reached at once.
    AppTiming::SetGameSpeed(3, -1);
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 3);
    AppTiming::PauseGameSpeed(0);
    EXPECT_EQ(FrameTime::TimeScale(), 0);
    AppTiming::ResumeGameSpeed(0);
    // Resuming goes to the base speed given to Init, not to the 3 that was in force before the
    // hold.
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 1.5f);

    EXPECT_FLOAT_EQ(AppTiming::GetCachedGameSpeed(), 1.5f);
}

// Focus comes and goes with every switch to another window: the game stands still meanwhile
// and comes back at the speed it had, the toggle's choice or a tutorial's or menu's hold.
TEST_F(AppTimingTest, AnApplicationPauseComesBackToTheSpeedInForce) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> duringPause;
        // Number of pause calls for one trip away; the same number of resumes follows. Losing
        // focus and then being paused makes two, and the second must not record the already
        // stopped speed 0 as the one to return to.
        int pauses;
        float expected;
    };
    const std::vector<Case> cases = {
        {"the toggle's 2x", [] { AppTiming::SetGameSpeed(2, 0); }, nullptr, 1, 2.f},
        {"the toggle's 3x, focus lost then paused", [] { AppTiming::SetGameSpeed(3, 0); }, nullptr, 2, 3.f},
        {"a tutorial hold", [] { AppTiming::PauseGameSpeed(0); }, nullptr, 1, 0.f},
        {"the base speed", [] {}, nullptr, 1, 1.5f},
        {"an ease on its way to 2", [] { AppTiming::SetGameSpeed(2, 1); }, nullptr, 1, 2.f},
        {"a hold ended during the pause", [] { AppTiming::PauseGameSpeed(0); }, [] { AppTiming::ResumeGameSpeed(0); },
         1, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppTiming& timing = Start(1.5f);
        c.before();
        // Lets the one-second ease get under way but not finish, so the pause catches it between
        // 1.5 and 2.
        for (int i = 0; i < 10; ++i) engine_->RunFrame();
        for (int i = 0; i < c.pauses; ++i) timing.OnAppPaused();
        // A speed change made while away must not move the game; it only decides the speed after
        // the return.
        if (c.duringPause) c.duringPause();
        // Nothing moves while the application is away, an ease neither.
        for (int i = 0; i < 90; ++i) engine_->RunFrame();
        EXPECT_EQ(FrameTime::TimeScale(), 0);
        EXPECT_EQ(FrameTime::FixedDeltaTime(), 0);
        for (int i = 0; i < c.pauses; ++i) timing.ResumeGame(0);
        // The interrupted ease comes back at its target 2, not at the value it had reached.
        EXPECT_FLOAT_EQ(FrameTime::TimeScale(), c.expected);
        EXPECT_FLOAT_EQ(FrameTime::FixedDeltaTime(), c.expected * 0.02f);
        // A resume with no pause before it (focus gained at start-up) leaves the speed alone.
        AppTiming::PauseGameSpeed(0);
        timing.ResumeGame(0);
        EXPECT_EQ(FrameTime::TimeScale(), 0);
        EXPECT_FLOAT_EQ(AppTiming::GetCachedGameSpeed(), 1.5f);
        // Ends this row's object before the next Start builds another; Init then replaces the
        // scale 0 left by the hold above.
        timing_.reset();
    }
}

TEST_F(AppTimingTest, ALaterChangeStopsARunningEase) {
    Start(1.0f);
    AppTiming::SetGameSpeed(2, 1);
    for (int i = 0; i < 30; ++i) engine_->RunFrame();
    float partWay = FrameTime::TimeScale();
    EXPECT_GT(partWay, 1.0f);
    EXPECT_LT(partWay, 2.0f);
    AppTiming::SetGameSpeed(1, 0);
    // Gives the old ease more frames in which it would pull the scale back towards 2 if it were
    // still running.
    for (int i = 0; i < 60; ++i) engine_->RunFrame();
    EXPECT_FLOAT_EQ(FrameTime::TimeScale(), 1.0f);
}

TEST_F(AppTimingTest, PlaytimeAddsThePlayedTimeOncePerPause) {
    Store().SetInt(AppTiming::PlaytimeKey, 100);
    AppTiming& timing = Start();
    Advance(30);
    timing.OnAppPaused();  // focus lost
    Advance(5);
    timing.OnAppPaused();  // paused, same device event
    // 100 stored plus 30 played; the 5 seconds between the two pauses do not count.
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 130);
    EXPECT_EQ(FrameTime::TimeScale(), 0);

    Advance(600);  // away: not play time
    timing.ResumeGame(0);
    // The repeated resume must neither add the time away nor start the stretch twice: 130 + 20.5
    // gives 150.5.
    timing.ResumeGame(0);
    Advance(20.5);
    EXPECT_NEAR(AppTiming::CurrentPlaytime().count(), 150.5, 1e-6);
    float scale = FrameTime::TimeScale();
    timing.QuitGame();
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 150);
    // Unlike a pause, quitting saves without stopping the game speed.
    EXPECT_EQ(FrameTime::TimeScale(), scale);
}

TEST_F(AppTimingTest, NothingIsWrittenBeforeInit) {
    Store().SetString(AppTiming::LifetimeKey, "2020-01-01 00:00:00");
    Store().SetInt(AppTiming::PlaytimeKey, 77);
    // Built directly rather than through Start, so Init never runs and the save points have no
    // restored clocks to write.
    AppTiming timing;
    timing.OnAppPaused();
    timing.QuitGame();
    EXPECT_EQ(Store().GetString(AppTiming::LifetimeKey), "2020-01-01 00:00:00");
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 77);
    EXPECT_EQ(AppTiming::SessionTime().count(), 0);
}

TEST(LocalTime, TextsReadBackToTheSecond) {
    // The added ticks are a fraction of a second: the plain text and the file stamp drop it, the
    // millisecond text shows .123.
    int64_t t = *LocalTime::FromFields(2024, 2, 29, 23, 59, 58) + 1234567;
    EXPECT_EQ(LocalTime::ToText(t), "2024-02-29 23:59:58");
    EXPECT_EQ(LocalTime::ToTextWithMilliseconds(t), "2024-02-29 23:59:58.123");
    EXPECT_EQ(LocalTime::ToFileStamp(t), "2024-02-29-23-59-58");
    EXPECT_EQ(LocalTime::ParseText("2024-02-29 23:59:58"), *LocalTime::FromFields(2024, 2, 29, 23, 59, 58));
    // Tick 0 is a valid result, so failure has to be told by the empty optional and not by a zero.
    EXPECT_EQ(LocalTime::ParseText("0001-01-01 00:00:00"), 0);
    // The whole text has to match and name a real date: 2023 has no 29 February, and hour 24, a T
    // separator or a trailing space are refused.
    for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "garbage", "",
                            "2024-01-01T00:00:00", "2024-01-01 00:00:00 "})
        EXPECT_FALSE(LocalTime::ParseText(bad).has_value()) << bad;
}

}  // namespace
