/*
 * Shortens numbers to a value with a unit suffix and reads such texts back into 32-bit integers.
 * On the way out, small and negative numbers are formatted directly, and the rest become an
 * unsigned whole number whose digit count picks the unit. On the way in, the suffix is taken off
 * first and the remainder must be a plain real number. Unreadable input ends as 0 and never as an
 * exception.
 */
#include "src/core/TextPrettifier.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "src/core/NumberPattern.h"

namespace Code::Core {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A real in the invariant form: sign, digits, point, exponent; nothing else.
std::optional<float> ParseInvariantFloat(std::string_view s) {
    s = Trim(s);
    bool negative = false;
    // std::from_chars does not accept a leading "+", so the sign is taken off by hand and applied
    // at the end.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Requiring a digit or a point here keeps out a second sign and the words "inf" and "nan",
    // which std::from_chars would read.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return std::nullopt;
    float value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The whole text must be used up, so "1,000" or "1.5T" counts as unreadable.
    if (res.ptr != s.data() + s.size()) return std::nullopt;
    // The same error code reports too large and too small, and value is left unset. Reading again
    // as a double tells them apart: "1e39" gives infinity, "1e-60" gives 0.
    if (res.ec == std::errc::result_out_of_range) {
        double wide = 0;
        auto wideRes = std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
        bool huge = wideRes.ec == std::errc::result_out_of_range ? s.find_first_of("eE") != std::string_view::npos &&
                                                                       s[s.find_first_of("eE") + 1] != '-'
                                                                 : std::fabs(wide) >= 1;
        value = huge ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

int DigitCount(uint64_t n) {
    // Starting at 1 gives zero one digit, which keeps the unit step in Abbreviate from going below
    // 0.
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

const char* TextPrettifier::Suffix(NumberUnit unit) {
    switch (unit) {
        case NumberUnit::Thousand: return "K";
        case NumberUnit::Million: return "M";
        case NumberUnit::Billion: return "B";
        case NumberUnit::Trillion: return "T";
        case NumberUnit::Quadrillion: return "Q";
        case NumberUnit::Quintillion: return "Qu";
        default: return "";
    }
}

// The step comes from the digit count of the whole number, never from a logarithm, which
// rounds 999999999999999 up to 15.
std::string TextPrettifier::Abbreviate(uint64_t magnitude) {
    // 1500 has 4 digits, so k is 1, the scale 1000 and the result "1.5K". The largest uint64 has
    // 20 digits, so k ends at 6, the last unit.
    int k = (DigitCount(magnitude) - 1) / 3;
    double scale = 1;
    for (int i = 0; i < k; ++i) scale *= 1000;
    double scaled = static_cast<double>(magnitude) / scale;
    return NumberPattern::Format(scaled, NumberPattern::DoubleDigits, 1, 0, 1) + Suffix(static_cast<NumberUnit>(k));
}

std::string TextPrettifier::Prettify(float count, bool needDecimal) {
    // Negative counts of whatever size leave here, so what follows deals with 1000 and up. NaN
    // fails this comparison and must be caught before the integer cast, which is undefined for it.
    if (count < 1000) {
        return NumberPattern::Format(count, NumberPattern::FloatDigits, 1, needDecimal ? 1 : 0, needDecimal ? 1 : 0);
    }
    if (std::isnan(count)) return "NaN";
    // Counts of 2^63 and more lie outside the whole-number range; they show as its largest value.
    constexpr float kLimit = 9223372036854775808.0f;
    uint64_t n = count >= kLimit ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                                 : static_cast<uint64_t>(static_cast<int64_t>(count));
    return Abbreviate(n);
}

std::string TextPrettifier::PrettifyCurrency(int64_t count) {
    // Negative amounts also take this branch and are not abbreviated; the cast to unsigned below
    // needs a positive count.
    if (count <= 999) return NumberPattern::Format(static_cast<double>(count), 19, 1, 0, 0);
    return Abbreviate(static_cast<uint64_t>(count));
}

int32_t TextPrettifier::ParsePrettyNumber(std::optional<std::string_view> prettyText) {
    if (!prettyText) return 0;
    std::string text(Trim(*prettyText));
    if (text.empty()) return 0;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

    float multiplier = 1;
    if (text.back() == 'K') multiplier = 1000.0f;
    else if (text.back() == 'M') multiplier = 1000000.0f;
    else if (text.back() == 'B') multiplier = 1000000000.0f;
    // A multiplier of 1 means that no suffix was found. A lone "K" leaves an empty text here,
    // which then reads as 0.
    if (multiplier != 1) text.pop_back();

    std::optional<float> value = ParseInvariantFloat(text);
    if (!value) return 0;
    float product = multiplier * *value;
    // Half to even, in 64 bits, then clamped to the 32-bit range.
    double rounded = std::nearbyint(static_cast<double>(product));
    if (std::isnan(rounded)) return 0;
    // Clamping comes before the cast: "3B" gives 2147483647, as does an infinite value.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(static_cast<int64_t>(rounded));
}

}  // namespace Code::Core
