/*
 * Checks the replaceable clock: a fixed moment, a shifted real time, and the conversion between
 * UTC and local time by a set offset or by the system's zone. The clock's settings are static, so
 * the fixture resets them after each test.
 */
#include "engine/platform/Clock.h"

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
};

}  // namespace

TEST_F(ClockTest, FixedMomentStandsStillUntilAdvanced) {
    const DateTime moment = DateTime::FromParts(2024, 2, 29, 23, 30, 0);
    Clock::SetFixedUtc(moment);
    EXPECT_EQ(Clock::UtcNow(), moment);
    EXPECT_EQ(Clock::UtcNow(), moment);
    // One hour past 23:30 on the leap day crosses into March.
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromParts(2024, 3, 1, 0, 30, 0));
}

TEST_F(ClockTest, FixedLocalOffsetShiftsLocalTimeAndDate) {
    Clock::SetFixedUtc(DateTime::FromParts(2024, 2, 29, 23, 30, 0));
    Clock::SetLocalOffset(TimeSpan::FromHours(2));
    EXPECT_EQ(Clock::Now(), DateTime::FromParts(2024, 3, 1, 1, 30, 0));
    EXPECT_EQ(Clock::Today(), DateTime::FromParts(2024, 3, 1));
    // The new offset replaces the old one: 23:30 less 5 hours is 18:30, still on the 29th.
    Clock::SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(Clock::Now(), DateTime::FromParts(2024, 2, 29, 18, 30, 0));
    EXPECT_EQ(Clock::ToUtc(Clock::Now()), Clock::UtcNow());
}

TEST_F(ClockTest, ConversionsStopAtTheEndsOfTheCalendar) {
    // Three hours before the first moment cannot be represented, so the conversion stays at the
    // limit.
    Clock::SetLocalOffset(TimeSpan::FromHours(-3));
    EXPECT_EQ(Clock::ToLocal(DateTime::MinValue()), DateTime::MinValue());
    Clock::SetLocalOffset(TimeSpan::FromHours(3));
    EXPECT_EQ(Clock::ToLocal(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(Clock::ToUtc(DateTime::MinValue()), DateTime::MinValue());
}

TEST_F(ClockTest, OffsetRunsWithRealTime) {
    const DateTime before = Clock::UtcNow();
    Clock::SetOffset(TimeSpan::FromDays(3));
    const TimeSpan ahead = Clock::UtcNow() - before;
    // Time passing between the two readings can only add to the three days; the 60 seconds leave
    // room for a slow machine.
    EXPECT_GE(ahead, TimeSpan::FromDays(3));
    EXPECT_LT(ahead, TimeSpan::FromDays(3) + TimeSpan::FromSeconds(60));
    Clock::Reset();
    EXPECT_LT(Clock::UtcNow() - before, TimeSpan::FromSeconds(60));
}

TEST_F(ClockTest, SystemTimeZoneIsFollowedByDefault) {
    std::optional<std::string> oldTz;
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* tz = getenv("TZ")) oldTz = tz;
    // POSIX counts the offset westward, hence the minus sign for a zone east of UTC.
    setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no daylight saving
    tzset();
    const DateTime utc = DateTime::FromParts(2024, 6, 1, 22, 15, 0);
    const DateTime local = Clock::ToLocal(utc);
    const DateTime back = Clock::ToUtc(local);
    // The zone is put back before the checks; a variable that was not set is removed, since an
    // empty TZ is not the same as none.
    oldTz ? setenv("TZ", oldTz->c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(local, DateTime::FromParts(2024, 6, 2, 1, 15, 0));
    EXPECT_EQ(back, utc);
}
