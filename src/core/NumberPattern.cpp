/*
 * Turns numbers into text and reads the patterns that say how. Format takes the value's decimal
 * digits from ExactDigits, rounds that digit string twice with RoundAt, to the significant digits
 * and then to the decimals, and builds the integer and fraction parts from it. ParsePattern yields
 * the three digit counts that Format takes. The Shortest overloads skip the digit string and rely
 * on std::to_chars.
 */
#include "src/core/NumberPattern.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Code::Core {

namespace {

// The exact decimal expansion of a finite non-zero magnitude: digits d1 d2 ... with the value
// 0.d1d2... x 10^pointPos.
struct Decimal {
    std::string digits;
    // Zero or negative for magnitudes below 1: 1234.5 is "12345" with 4, 0.03125 is "3125" with
    // -1.
    int pointPos = 0;
};

// Only the first `keep` digits are kept (past them only zeros matter to no rounding), so
// that a short pattern's digits stay within the string's own room.
Decimal ExactDigits(double magnitude, size_t keep) {
    // 800 significant digits cover the longest exact expansion of any double.
    static thread_local std::array<char, 1100> buffer;
    auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific,
                             800);
    std::string_view text(buffer.data(), static_cast<size_t>(res.ptr - buffer.data()));
    size_t e = text.find('e');
    Decimal d;
    for (size_t i = 0; i < e && d.digits.size() < keep; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    std::string_view power = text.substr(e + 1);
    // std::from_chars does not accept a leading plus sign.
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // Scientific form has one digit before the point and 0.d1d2... has none, so 1.234e+03 gives 4.
    d.pointPos = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits (keep may be 0 or negative), rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last kept place, so it rounds to zero: 0.004 to one
    // decimal has pointPos -2 and keep -1.
    if (keep < 0) {
        d.digits.assign(1, '0');
        d.pointPos = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran through all the kept digits: 9.96 to one decimal turns 99 into 100 and
            // pointPos from 1 to 2, giving 10.0. With keep 0, 0.06 becomes 0.1 here.
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    if (d.digits.empty()) {
        d.digits.assign(1, '0');
        d.pointPos = 0;
    }
}

std::string ShortestText(const char* begin, const char* end) {
    std::string s(begin, end);
    size_t e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

}  // namespace

std::string NumberPattern::Format(double value, int significantDigits, int minIntegerDigits, int minFraction,
                                  int maxFraction) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    bool negative = std::signbit(value);
    Decimal d;
    if (value == 0) {
        d.digits.assign(1, '0');
        d.pointPos = 0;
    } else {
        // The first digit past the significant ones decides their rounding (half away from zero).
        d = ExactDigits(std::fabs(value), static_cast<size_t>(std::max(significantDigits, 0)) + 1);
        // The order matters: 2.675 is stored as 2.67499..., becomes 2.675 at 15 digits and then
        // 2.68 at two decimals. The second call also needs the pointPos that the first may have
        // raised.
        RoundAt(d, significantDigits);
        RoundAt(d, d.pointPos + maxFraction);
    }
    // A value rounded to zero loses its minus sign: -0.04 in the pattern "0.0" gives "0.0".
    bool allZero = d.digits.find_first_not_of('0') == std::string::npos;

    auto digitAt = [&](int position) -> char {
        int index = position;
        // Places outside the stored digits are zeros: 1200 is kept as "12" with pointPos 4, and
        // the first decimal of 0.03125 is at position -1.
        if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
        return d.digits[static_cast<size_t>(index)];
    };

    std::string integer;
    for (int i = 0; i < d.pointPos; ++i) integer.push_back(digitAt(i));
    while (integer.size() > 1 && integer.front() == '0') integer.erase(integer.begin());
    if (integer == "0") integer.clear();
    while (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(integer.begin(), '0');

    std::string fraction;
    for (int i = 0; i < maxFraction; ++i) fraction.push_back(digitAt(d.pointPos + i));
    while (static_cast<int>(fraction.size()) > minFraction && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    if (negative && !allZero) out.push_back('-');
    out += integer.empty() && fraction.empty() ? std::string("0") : integer;
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

// The counts are written while reading, so use them only after a true result. "0.0#" gives 1, 1
// and 2.
bool NumberPattern::ParsePattern(const std::string& pattern, int& minIntegerDigits, int& minFraction,
                                 int& maxFraction) {
    if (pattern.empty()) return false;
    size_t point = pattern.find('.');
    std::string integer = pattern.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : pattern.substr(point + 1);
    if (integer.empty()) return false;
    minIntegerDigits = 0;
    for (char c : integer) {
        if (c == '0') ++minIntegerDigits;
        else if (c != '#') return false;
    }
    minFraction = 0;
    maxFraction = 0;
    bool optionalSeen = false;
    for (char c : fraction) {
        // A 0 after a # is refused, so "0.#0" fails, as does a second point.
        if (c == '0' && !optionalSeen) ++minFraction;
        else if (c == '#') optionalSeen = true;
        else return false;
        ++maxFraction;
    }
    return true;
}

std::string NumberPattern::Shortest(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // The float overload writes 0.1f as "0.1"; widened to double it would read
    // 0.10000000149011612. Negative zero keeps its sign here, unlike in Format.
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ShortestText(buffer, res.ptr);
}

std::string NumberPattern::Shortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ShortestText(buffer, res.ptr);
}

}  // namespace Code::Core
