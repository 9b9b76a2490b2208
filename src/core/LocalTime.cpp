/*
 * Converts between tick counts, calendar fields and fixed-format texts with plain integer
 * arithmetic. Formatting goes through CivilFromTicks; parsing goes through ReadNumber and then
 * FromFields, which checks the ranges before DaysFromCivil does its unchecked day count. The two
 * day conversions are inverses of each other and have to change together.
 */
#include "src/core/LocalTime.h"

#include "engine/platform/Clock.h"
#include "fmt/format.h"

namespace Code::Core {

namespace {

constexpr int64_t kTicksPerDay = 864000000000LL;

// Days from 1 January of year 1 (proleptic Gregorian) to the given date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // For 0001-01-01, y is 0 and both doy and doe are 306, so the result is 306 - 719468 + 719162
    // = 0.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 is the day count from 0001-01-01 to 1970-01-01; the era arithmetic counts from 1970.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

struct Fields {
    int64_t year;
    unsigned month, day, hour, minute, second, millisecond;
};

// Undoes DaysFromCivil and splits off the time of day. Expects ticks from 0 up, as the remainder
// of a negative count is negative and the time fields are unsigned.
Fields CivilFromTicks(int64_t ticks) {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, doe = 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    Fields f{};
    f.year = y + (m <= 2);
    f.month = m;
    f.day = d;
    int64_t seconds = rest / LocalTime::TicksPerSecond;
    f.hour = static_cast<unsigned>(seconds / 3600);
    f.minute = static_cast<unsigned>(seconds / 60 % 60);
    f.second = static_cast<unsigned>(seconds % 60);
    // A rest of 12345678 ticks is 1 second plus 2345678 ticks, which gives 234; finer digits are
    // dropped.
    f.millisecond = static_cast<unsigned>(rest % LocalTime::TicksPerSecond / LocalTime::TicksPerMillisecond);
    return f;
}

bool ReadNumber(std::string_view text, size_t pos, size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

int64_t LocalTime::NowTicks() { return engine::Clock::Now().Ticks(); }

std::optional<int64_t> LocalTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // 29 February passes in 2024 and 2000 but not in 2023 or 1900.
    if (day < 1 || day > monthDays) return std::nullopt;
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kTicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

std::string LocalTime::ToText(int64_t ticks) {
    Fields f = CivilFromTicks(ticks);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::string LocalTime::ToTextWithMilliseconds(int64_t ticks) {
    Fields f = CivilFromTicks(ticks);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", f.year, f.month, f.day, f.hour, f.minute,
                       f.second, f.millisecond);
}

std::string LocalTime::ToFileStamp(int64_t ticks) {
    Fields f = CivilFromTicks(ticks);
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::optional<int64_t> LocalTime::ParseText(std::string_view text) {
    // The length is checked first, which keeps the indexed reads in bounds; a text with
    // milliseconds has 23 characters and is refused.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    return FromFields(y, mo, d, h, mi, s);
}

}  // namespace Code::Core
