/*
 * Checks the calendar type in its three forms: parts such as year and month, a count of ticks, and
 * text. Values are converted one way and back, compared with independently computed ticks, and
 * pushed past both ends of the range. Invalid numbers are expected to throw, whereas unreadable
 * text gives an empty result, so callers of the parsing functions must test it before use.
 */
#include "engine/platform/DateTime.h"

#include <stdexcept>

#include <gtest/gtest.h>

using engine::DateTime;
using engine::TimeSpan;

namespace {

// One moment in both forms. A second is 10,000,000 ticks, so the 789 milliseconds of the second
// leap-day row end its count in 7,890,000.
struct TicksCase {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;
};

// Expected ticks computed independently (100 ns steps since 0001-01-01, proleptic Gregorian).
const TicksCase kTicksCases[] = {
    {1, 1, 1, 0, 0, 0, 0, 0},
    {1970, 1, 1, 0, 0, 0, 0, 621355968000000000},
    {2000, 2, 29, 12, 34, 56, 789, 630874244967890000},
    {2024, 2, 29, 23, 59, 59, 0, 638448479990000000},
    {1900, 3, 1, 0, 0, 0, 0, 599317056000000000},
    {1600, 2, 29, 6, 0, 0, 0, 504646200000000000},
    {2026, 12, 30, 5, 39, 24, 0, 639342059640000000},
    {9999, 12, 31, 23, 59, 59, 0, 3155378975990000000},
};

}  // namespace

TEST(DateTimeTicks, PartsAndTicksConvertBothWays) {
    for (const auto& c : kTicksCases) {
        SCOPED_TRACE(c.ticks);
        const DateTime made = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(made.Ticks(), c.ticks);
        const DateTime back = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
    }
}

TEST(DateTimeTicks, FractionsOfASecondSurviveTextAndTicks) {
    const int64_t ticks = 638448479990000000 + 1234567;  // 2024-02-29 23:59:59.1234567
    const DateTime moment = DateTime::FromTicks(ticks);
    // The milliseconds are cut off, not rounded: 1,234,567 ticks hold 123 whole milliseconds of
    // 10,000 ticks.
    EXPECT_EQ(moment.Millisecond(), 123);
    const std::string text = moment.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
    EXPECT_EQ(text, "2024-02-29 23:59:59.1234567");
    EXPECT_EQ(DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss.fffffff")->Ticks(), ticks);
    EXPECT_EQ(DateTime::Parse(text)->Ticks(), ticks);
    // Fraction digits count from the decimal point, so .5 is half a second, or 5,000,000 ticks,
    // and not 5 ticks.
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:59.5")->Ticks(), 638448479990000000 + 5000000);
    EXPECT_EQ(moment.ToString("HH:mm:ss.fff"), "23:59:59.123");
    // The base moment is 86,399 seconds after midnight; taking those off, and dropping the added
    // fraction, gives the start of the day.
    EXPECT_EQ(moment.Date().Ticks(), 638448479990000000 - (23 * 3600 + 59 * 60 + 59) * TimeSpan::TicksPerSecond);
}

TEST(DateTimeTicks, ConsecutiveMonthsAreContiguousOverTheWholeCalendar) {
    // A negative start marks that there is no month before the first, because January of year 1
    // itself has 0 ticks.
    int64_t previous = -1;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int64_t ticks = DateTime::FromParts(year, month, 1).Ticks();
            if (previous >= 0) {
                const int prevYear = month == 1 ? year - 1 : year;
                const int prevMonth = month == 1 ? 12 : month - 1;
                // Each month must begin exactly where the previous one ends, which ties FromParts
                // to DaysInMonth. ASSERT stops at the first break instead of reporting it for
                // nearly 120,000 months.
                ASSERT_EQ(ticks - previous, DateTime::DaysInMonth(prevYear, prevMonth) * TimeSpan::TicksPerDay)
                    << year << "-" << month;
            }
            const DateTime back = DateTime::FromTicks(ticks);
            ASSERT_EQ(back.Year(), year);
            ASSERT_EQ(back.Month(), month);
            ASSERT_EQ(back.Day(), 1);
            previous = ticks;
        }
    }
}

TEST(DateTimeTicks, OutOfRangeIsRefused) {
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
    // Arithmetic that leaves the range throws as well; it neither wraps nor stops at the limit.
    EXPECT_THROW(DateTime::MinValue().Add(TimeSpan::FromTicks(-1)), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
    // Each row is year, month, day, hour, minute. The year 1900 has no 29 February because it
    // divides by 100 but not by 400, while 2000, checked below, does have one.
    for (auto parts : {std::array{2023, 2, 29, 0, 0}, std::array{1900, 2, 29, 0, 0}, std::array{0, 1, 1, 0, 0},
                       std::array{2024, 13, 1, 0, 0}, std::array{2024, 4, 31, 0, 0}, std::array{2024, 1, 1, 24, 0},
                       std::array{2024, 1, 1, 0, 60}}) {
        EXPECT_THROW(DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4]), std::invalid_argument);
    }
    EXPECT_NO_THROW(DateTime::FromParts(2000, 2, 29));
}

TEST(DateTimeText, FixedFormsWriteAndRead) {
    const DateTime moment = DateTime::FromParts(2024, 3, 7, 9, 5, 2);
    EXPECT_EQ(moment.ToString(), "2024-03-07 09:05:02");
    // The general form puts the month first, so 03/07 is 7 March.
    EXPECT_EQ(moment.ToString(DateTime::GeneralForm), "03/07/2024 09:05:02");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue().ToString(DateTime::GeneralForm), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-03-07 09:05:02"), moment);
    EXPECT_EQ(DateTime::Parse("03/07/2024 09:05:02"), moment);
    EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime::MinValue());
    // The pattern names no time fields, so the time comes out as midnight.
    EXPECT_EQ(DateTime::ParseExact("07.03.2024", "dd.MM.yyyy"), moment.Date());
}

TEST(DateTimeText, MalformedTextsGiveNothing) {
    // Covers missing leading zeros, a wrong separator, stray blanks, impossible dates and hours,
    // fractions of no digits or more than seven, month 13 in the month-first form, and a date
    // without its time.
    for (const char* text : {"", "2024-3-07 09:05:02", "2024-03-07T09:05:02", "2024-03-07 09:05:02 ",
                             " 2024-03-07 09:05:02", "2023-02-29 00:00:00", "2024-03-07 24:00:00",
                             "abcd-ef-gh ij:kl:mn", "2024-03-07 09:05:02.", "2024-03-07 09:05:02.12345678",
                             "2024-03-07 09:05:02.1x", "13/07/2024 09:05:02", "0000-01-01 00:00:00",
                             "2024-03-07"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // Text and pattern must end together: here the text runs out before the hour, and in the next
    // check characters are left over.
    EXPECT_FALSE(DateTime::ParseExact("2024-03-07", "yyyy-MM-dd HH"));
    EXPECT_FALSE(DateTime::ParseExact("2024-03-07 1", "yyyy-MM-dd"));
}

TEST(DateTimeArithmetic, SpansAndDifferences) {
    const DateTime start = DateTime::FromParts(2024, 2, 28, 23, 0, 0);
    const DateTime later = start.AddHours(2);
    EXPECT_EQ(later, DateTime::FromParts(2024, 2, 29, 1, 0, 0));
    EXPECT_DOUBLE_EQ((later - start).TotalHours(), 2.0);
    // Adding a day gives 23:00 on the 29th, and taking off an hour leaves 22:00 on the same day.
    EXPECT_EQ(start.AddDays(1).AddSeconds(-3600).Day(), 29);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
    // This comes to about half a tick, and the expected result lies away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000005).Ticks(), -1);  // rounded to the nearest tick
    EXPECT_LT(start, later);
}
