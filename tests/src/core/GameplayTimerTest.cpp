/*
 * Drives one timer through pause, resume, disable and reset with hand-fed durations, so no real
 * time passes.
 */
#include <gtest/gtest.h>

#include "src/core/GameplayTimer.h"
#include "src/core/TimerType.h"

using Code::Core::GameplayTimer;

TEST(GameplayTimer, CountsOnlyWhileEnabledAndResetStartsAgainEnabled) {
    GameplayTimer timer;
    EXPECT_TRUE(timer.Enabled);
    timer.TryUpdateTimer(GameplayTimer::Duration{1.5});
    timer.PauseTimer();
    // Dropped, not stored up: after resuming, 0.5 is added to 1.5, giving 2.
    timer.TryUpdateTimer(GameplayTimer::Duration{10});
    EXPECT_DOUBLE_EQ(timer.Time.count(), 1.5);
    timer.ResumeTimer();
    timer.TryUpdateTimer(GameplayTimer::Duration{0.5});
    EXPECT_DOUBLE_EQ(timer.Time.count(), 2.0);
    // Disabled first, so that the reset has to re-enable it.
    timer.SetTimerState(false);
    timer.ResetTimer();
    EXPECT_TRUE(timer.Enabled);
    EXPECT_DOUBLE_EQ(timer.Time.count(), 0.0);
    EXPECT_EQ(static_cast<int>(Code::Core::TimerType::Energy), 2);
}
