/*
 * Converts a tick count to and from calendar fields and text. Year, month and day are not stored:
 * the getters and ToString work them out through CivilOf, while FromParts goes the other way
 * through DaysFromCivil. Both day functions count from 1970, so kDaysBeforeUnixEpoch shifts
 * between them and ticks, which start at year 1. ToString and ParseExact walk a pattern with the
 * same token table. Bad numbers throw, but text that does not fit gives an empty optional.
 */
#include "engine/platform/DateTime.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// Days since 1970-01-01 of a civil date (any year, proleptic Gregorian).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is taken to start in March, which puts the leap day last; January and February
    // count to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The adjustment makes the division round down for
    // negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March as 0, and (153 * month + 2) / 5 gives the days before each: 0, 31,
    // 61 and so on.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01 the year becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, undoing the same steps: era, year of era, day of the March-based
// year, then month and day.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. The last term matters on an era's final day:
    // doe 146096 gives 145999 / 365 = 399, where without it the year would come out as 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kDaysBeforeUnixEpoch = 719162;
// These checks tie the epoch constant to the tick constant and to the day formula, so changing one
// alone stops the build.
static_assert(kDaysBeforeUnixEpoch * TimeSpan::TicksPerDay == DateTime::UnixEpochTicks);
static_assert(DaysFromCivil(1, 1, 1) == -kDaysBeforeUnixEpoch);

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch); }

// The pattern tokens, longest first so "fffffff" wins over "fff".
struct Token {
    std::string_view text;
    int width;
};
constexpr std::array<Token, 8> kTokens = {{
    {"fffffff", 7},
    {"yyyy", 4},
    {"fff", 3},
    {"MM", 2},
    {"dd", 2},
    {"HH", 2},
    {"mm", 2},
    {"ss", 2},
}};

// Matching is case-sensitive, so MM is the month and mm the minute. Near the end of the pattern
// substr comes back shorter and matches no longer token; pos must not pass the end, or substr
// throws.
const Token* TokenAt(std::string_view pattern, size_t pos) {
    for (const auto& token : kTokens) {
        if (pattern.substr(pos, token.text.size()) == token.text) return &token;
    }
    return nullptr;
}

// Pads 7 to "07" at width 2; a number wider than the width is written whole, not cut.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is asked. Second 60 is refused, so leap seconds
    // cannot be represented.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    return DateTime(ticks);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        throw std::invalid_argument("DateTime: no such date or time");
    }
    // Whole days since 0001-01-01: for 0001-01-02 this is -719161 + 719162 = 1.
    const int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t delta = span.Ticks();
    // A positive delta is compared with the room left below MaxTicks instead of being added first,
    // so the sum cannot overflow.
    if ((delta > 0 && ticks_ > MaxTicks - delta) || (delta < 0 && ticks_ < -delta)) {
        throw std::out_of_range("DateTime: result out of range");
    }
    return DateTime(ticks_ + delta);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Civil civil = CivilOf(ticks_);
    std::string out;
    for (size_t pos = 0; pos < pattern.size();) {
        const Token* token = TokenAt(pattern, pos);
        if (!token) {
            // Characters outside a token are copied one by one, so a lone "y" stays a "y".
            out += pattern[pos++];
            continue;
        }
        int64_t value = 0;
        switch (token->text[0]) {
            case 'y': value = civil.year; break;
            case 'M': value = civil.month; break;
            case 'd': value = civil.day; break;
            case 'H': value = Hour(); break;
            case 'm': value = Minute(); break;
            case 's': value = Second(); break;
            // Both fraction tokens start with f, so the width tells them apart. Milliseconds are
            // cut, not rounded: 9999999 ticks give 999.
            case 'f': value = token->width == 3 ? Millisecond() : TicksOfDay() % TimeSpan::TicksPerSecond; break;
        }
        AppendPadded(out, value, token->width);
        pos += token->text.size();
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields the pattern leaves out keep these defaults, so a time-only pattern gives a moment on
    // 0001-01-01. A token used twice keeps its last value.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks within the second
    size_t at = 0;
    for (size_t pos = 0; pos < pattern.size();) {
        const Token* token = TokenAt(pattern, pos);
        if (!token) {
            if (at >= text.size() || text[at] != pattern[pos]) return std::nullopt;
            ++at;
            ++pos;
            continue;
        }
        // at never passes the end of text, because it moves only after a length check, so this
        // unsigned subtraction cannot wrap.
        if (text.size() - at < static_cast<size_t>(token->width)) return std::nullopt;
        int64_t value = 0;
        for (int i = 0; i < token->width; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        switch (token->text[0]) {
            case 'y': year = static_cast<int>(value); break;
            case 'M': month = static_cast<int>(value); break;
            case 'd': day = static_cast<int>(value); break;
            case 'H': hour = static_cast<int>(value); break;
            case 'm': minute = static_cast<int>(value); break;
            case 's': second = static_cast<int>(value); break;
            // Both forms end up in ticks: "250" under fff becomes 2500000, while seven digits are
            // ticks already.
            case 'f': fraction = token->width == 3 ? value * TimeSpan::TicksPerMillisecond : value; break;
        }
        at += token->width;
        pos += token->text.size();
    }
    // Leftover text is refused. Checking validity here keeps FromParts from throwing on a date
    // that does not exist.
    if (at != text.size() || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    // The fraction stays below one second, so even 9999-12-31 23:59:59 plus 9999999 ticks only
    // reaches MaxTicks.
    return FromParts(year, month, day, hour, minute, second).Add(TimeSpan::FromTicks(fraction));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr size_t kBase = 19;  // both forms are nineteen characters long
    std::string_view rest = text.size() > kBase ? text.substr(kBase) : std::string_view();
    int64_t fraction = 0;
    if (!rest.empty()) {
        // A fraction is a dot and one to seven digits; a bare dot is refused.
        if (rest.size() < 2 || rest.size() > 8 || rest[0] != '.') return std::nullopt;
        int64_t scale = TimeSpan::TicksPerSecond;
        for (char c : rest.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            scale /= 10;
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 *
            // 100000, giving 2500000 ticks.
            fraction += (c - '0') * scale;
        }
    }
    const std::string_view base = text.substr(0, kBase);
    // No text fits both forms, since the third character is a digit in one and a slash in the
    // other. Shorter text fits neither.
    auto moment = ParseExact(base, SortableForm);
    if (!moment) moment = ParseExact(base, GeneralForm);
    if (!moment) return std::nullopt;
    return moment->Add(TimeSpan::FromTicks(fraction));
}

}  // namespace engine
