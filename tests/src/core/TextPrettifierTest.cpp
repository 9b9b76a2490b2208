/*
 * Checks TextPrettifier in both directions: numbers shortened to texts such as 1.1K, and such
 * texts read back into 32-bit integers. Two parameterized suites run one test body per table row;
 * plain tests add the 64-bit currency form and a null text pointer.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "src/core/TextPrettifier.h"

using Code::Core::TextPrettifier;

namespace {

// Its PrintTo overload has to stay in this same namespace, since GoogleTest finds it by
// argument-dependent lookup.
struct PrettifyCase {
    float count;
    bool needDecimal;
    const char* expected;
};

// The row as its test name reads in the runner's list.
void PrintTo(const PrettifyCase& c, std::ostream* os) { *os << c.count << (c.needDecimal ? " with decimals" : ""); }

class PrettifyTable : public testing::TestWithParam<PrettifyCase> {};

TEST_P(PrettifyTable, ShowsTheAbbreviatedText) {
    const PrettifyCase& c = GetParam();
    EXPECT_EQ(TextPrettifier::Prettify(c.count, c.needDecimal), c.expected) << "count " << c.count;
}

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13. The step is picked before
// rounding, so 999999 becomes 999.999 and then 1000K, not 1M. As a float, 1e12 is 999999995904,
// just short of a trillion, and so stays in B; 1e18 falls short in the same way. 1e30 does not fit
// 64 bits and shows the largest int64_t, about 9.2e18.
INSTANTIATE_TEST_SUITE_P(
    Counts, PrettifyTable,
    testing::Values(PrettifyCase{999, false, "999"}, PrettifyCase{999.5f, false, "1000"},
                    PrettifyCase{12.5f, false, "13"}, PrettifyCase{11.5f, false, "12"},
                    PrettifyCase{12.25f, true, "12.3"}, PrettifyCase{12.0f, true, "12.0"},
                    PrettifyCase{-2500, false, "-2500"}, PrettifyCase{-12.5f, false, "-13"},
                    PrettifyCase{0, false, "0"}, PrettifyCase{1000, false, "1K"}, PrettifyCase{1049, false, "1K"},
                    PrettifyCase{1050, false, "1.1K"}, PrettifyCase{1999.9f, false, "2K"},
                    PrettifyCase{999999, false, "1000K"}, PrettifyCase{1000000, false, "1M"},
                    PrettifyCase{2500000000.0f, false, "2.5B"}, PrettifyCase{1e12f, false, "1000B"},
                    PrettifyCase{1e18f, false, "1000Q"}, PrettifyCase{2e18f, false, "2Qu"}, PrettifyCase{1e30f, false, "9.2Qu"}));

TEST(TextPrettifier, PrettifyCurrencyTakesTheStepFromTheDigits) {
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(999), "999");
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(-5000), "-5000");
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(1000000000000LL), "1T");
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(1500000000000000LL), "1.5Q");
    // log10 of this number is 15 in double arithmetic; the digit count gives 14 and so "T".
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(999999999999999LL), "1000T");
    EXPECT_EQ(TextPrettifier::PrettifyCurrency(std::numeric_limits<int64_t>::max()), "9.2Qu");
}

struct ParseCase {
    std::optional<std::string> text;
    int32_t expected;
};

// The row as its test name reads in the runner's list.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << (c.text ? "\"" + *c.text + "\"" : std::string("no text")); }

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsTheNumberBack) {
    const ParseCase& c = GetParam();
    std::optional<std::string_view> text;
    // The view points into the parameter's own string, which outlives the call; a missing text
    // stays nullopt and is not turned into an empty one.
    if (c.text) text = *c.text;
    EXPECT_EQ(TextPrettifier::ParsePrettyNumber(text), c.expected) << (c.text ? *c.text : "<missing>");
}

// Halves go to the even neighbour here, 2.5 to 2 and 3.5 to 4, unlike in Prettify. A suffix may be
// lower case or stand after a space. Text that is no finite number gives 0, whereas 1e40 is finite
// and clamps.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTable,
    testing::Values(ParseCase{"1.5K", 1500}, ParseCase{"  2m \t", 2000000}, ParseCase{"-1K", -1000},
                    ParseCase{"2.5", 2}, ParseCase{"3.5", 4}, ParseCase{"1e3", 1000}, ParseCase{"1.5 K", 1500},
                    ParseCase{"+7", 7}, ParseCase{"1,5K", 0}, ParseCase{"1.5T", 0}, ParseCase{"abc", 0},
                    ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{std::nullopt, 0}, ParseCase{"K", 0},
                    ParseCase{"inf", 0}, ParseCase{"nan", 0},
                    // Values beyond 32 bits are clamped, not wrapped.
                    ParseCase{"3B", std::numeric_limits<int32_t>::max()},
                    ParseCase{"-3B", std::numeric_limits<int32_t>::min()},
                    ParseCase{"1e40", std::numeric_limits<int32_t>::max()}, ParseCase{"1e-50", 0}));

TEST(TextPrettifier, ParseOfANullPointerGivesZero) {
    // A string_view must not be built from a null pointer, so null has to be caught before that
    // and gives 0 like a missing text.
    const char* missing = nullptr;
    EXPECT_EQ(TextPrettifier::ParsePrettyNumber(missing), 0);
    EXPECT_EQ(TextPrettifier::ParsePrettyNumber(std::string("12")), 12);
}

}  // namespace
