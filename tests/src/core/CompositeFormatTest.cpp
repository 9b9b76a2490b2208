/*
 * Pins down the text that CompositeFormat builds from numbered placeholders and the decimal
 * rounding done by NumberPattern. Placeholders pick an argument, then apply an optional format and
 * width; malformed patterns throw instead of giving partial text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/core/CompositeFormat.h"
#include "src/core/NumberPattern.h"

using Code::Core::CompositeFormat;
using Code::Core::NumberPattern;

namespace {

TEST(CompositeFormat, FillsPlaceholdersWithAlignmentAndFormats) {
    EXPECT_EQ(CompositeFormat::Format("{0:D2}:{1:D2}", {2, 5}), "02:05");
    // The minus sign does not count towards the two digits.
    EXPECT_EQ(CompositeFormat::Format("{0:D2}", {-3}), "-03");
    // A negative width pads on the right, a positive one on the left.
    EXPECT_EQ(CompositeFormat::Format("[{0,-8}]", {"INFO"}), "[INFO    ]");
    EXPECT_EQ(CompositeFormat::Format("[{0,6}]", {"WARN"}), "[  WARN]");
    EXPECT_EQ(CompositeFormat::Format("{1} then {0}", {"a", "b"}), "b then a");
    EXPECT_EQ(CompositeFormat::Format("{{0}} {0}", {7}), "{0} 7");
    // As a float this lies just below 1.005, yet it rounds up as the decimal half.
    EXPECT_EQ(CompositeFormat::Format("{0:0.##}", {1.005f}), "1.01");
    EXPECT_EQ(CompositeFormat::Format("{0}", {0.5f}), "0.5");
    EXPECT_EQ(CompositeFormat::Format("{0}", {2.0f}), "2");
}

TEST(CompositeFormat, RefusesMalformedPatterns) {
    // Index 1 needs a second argument, and only one is given.
    EXPECT_THROW(CompositeFormat::Format("{1}", {1}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat::Format("{0", {1}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat::Format("0}", {1}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat::Format("{x}", {1}), std::invalid_argument);
    EXPECT_THROW(CompositeFormat::Format("{0:Q}", {1}), std::invalid_argument);
}

TEST(NumberPattern, RoundsHalfAwayFromZeroOnTheSignificantDigits) {
    // 0.125 and 2.5 are exact halves: away from zero, not to even.
    EXPECT_EQ(NumberPattern::Format(0.125, 15, 1, 0, 2), "0.13");
    EXPECT_EQ(NumberPattern::Format(2.5, 15, 1, 0, 0), "3");
    EXPECT_EQ(NumberPattern::Format(-2.5, 15, 1, 0, 0), "-3");
    // 1.005 as a double lies below the half; taken to 15 digits it is the half and rounds up.
    EXPECT_EQ(NumberPattern::Format(1.005, 15, 1, 0, 2), "1.01");
    // The carry gives 10.0; the least number of decimals decides whether the zero stays.
    EXPECT_EQ(NumberPattern::Format(9.96, 15, 1, 0, 1), "10");
    EXPECT_EQ(NumberPattern::Format(9.96, 15, 1, 1, 1), "10.0");
    EXPECT_EQ(NumberPattern::Format(0.04, 15, 1, 0, 0), "0");
    // A value rounded to zero loses its sign.
    EXPECT_EQ(NumberPattern::Format(-0.04, 15, 1, 0, 0), "0");
    EXPECT_EQ(NumberPattern::Format(1234567.5, 7, 1, 0, 0), "1234568");
}

}  // namespace
