#pragma once

#include <string>

namespace Code::Core {

// Number texts in the invariant form (point as decimal separator, minus sign, no grouping).
// Patterns work on the exact decimal digits of the value, so rounding never depends on the
// C library's own rounding.
class NumberPattern {
public:
    // Significant digits a value is first taken to before a pattern rounds it.
    static constexpr int FloatDigits = 7;
    static constexpr int DoubleDigits = 15;

    // A value in a custom pattern such as "0", "0.0", "0.#", "0.##" or "00": at least
    // minIntegerDigits integer digits, between minFraction and maxFraction decimals. The value
    // is taken to significantDigits first; every rounding goes half away from zero.
    static std::string Format(double value, int significantDigits, int minIntegerDigits, int minFraction,
                              int maxFraction);

    // Parses a custom pattern of '0', '#' and one '.'; false when the text is not one.
    static bool ParsePattern(const std::string& pattern, int& minIntegerDigits, int& minFraction,
                             int& maxFraction);

    // The shortest text that reads back to the same value ("2", "0.5", "1E+20").
    static std::string Shortest(float value);
    static std::string Shortest(double value);
};

}  // namespace Code::Core
