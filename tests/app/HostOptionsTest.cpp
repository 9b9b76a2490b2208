/*
 * Checks the command-line parser from both sides: lines it must accept, with the values they
 * yield, and lines it must refuse by throwing HostOptionsError. Both kinds are kept in tables, so
 * a new case is one more row. A refusal is matched on a fragment of its message, which leaves the
 * wording free as long as the problem is named. The last test holds the usage text to a list of
 * option names.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "src/app/HostOptions.h"

namespace Code::App {
namespace {

using Args = std::vector<std::string>;

TEST(HostOptions, ReadsEveryOption) {
    HostOptions o = HostOptions::Parse({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/d", "--seed", "42",
                                        "--screenshot", "shot.png", "--at", "1"});
    EXPECT_TRUE(o.headless);
    // Stops the test if the value is absent, since the next check dereferences the optional.
    ASSERT_TRUE(o.seconds);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.dataDir->string(), "/tmp/d");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.screenshot->string(), "shot.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 1.0);
    EXPECT_FALSE(o.help);
}

TEST(HostOptions, NothingGivenMeansWindowedUntilQuit) {
    HostOptions o = HostOptions::Parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.seconds || o.frames || o.dataDir || o.seed || o.screenshot);
}

TEST(HostOptions, AcceptsTheseLines) {
    // Lambdas without captures convert to plain function pointers, so each row carries its own
    // check. Several rows sit on the edge of what is allowed: a seed of 0 and the largest 64-bit
    // value, or a screenshot at 3 in a run that ends at 3. Asking for help lifts the rule that a
    // screenshot needs a time.
    const std::vector<std::pair<Args, bool (*)(const HostOptions&)>> cases = {
        {{"--frames", "600"}, [](const HostOptions& o) { return o.frames && *o.frames == 600; }},
        {{"--seed", "0"}, [](const HostOptions& o) { return o.seed && *o.seed == 0; }},
        {{"--seed", "18446744073709551615"}, [](const HostOptions& o) { return o.seed && *o.seed == UINT64_MAX; }},
        {{"--screenshot", "a.png", "--at", "0"}, [](const HostOptions& o) { return o.screenshotAt == 0.0; }},
        {{"--at", "3", "--screenshot", "a.png", "--seconds", "3"}, [](const HostOptions& o) { return o.screenshotAt == 3.0; }},
        {{"--screenshot", "a.png", "--help"}, [](const HostOptions& o) { return o.help; }},
        {{"--seconds", "1e1"}, [](const HostOptions& o) { return o.seconds && *o.seconds == 10.0; }},
    };
    for (const auto& [args, check] : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        // A refusal is caught inside the loop so that it is reported with its line and the
        // remaining rows still run.
        try {
            EXPECT_TRUE(check(HostOptions::Parse(args))) << line;
        } catch (const HostOptionsError& e) {
            ADD_FAILURE() << line << "refused: " << e.what();
        }
    }
}

struct BadCase {
    Args args;
    // A fragment the error text must contain, not the whole message.
    const char* mentions;
};

// The row as its test name reads in the runner's list.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (size_t i = 0; i < c.args.size(); ++i) *os << (i ? " " : "") << c.args[i];
}

class HostOptionsRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(HostOptionsRefuses, WithAMessageNamingTheProblem) {
    try {
        HostOptions::Parse(GetParam().args);
        // Reached only when Parse did not throw. An exception of another type is not caught below
        // and fails the test too.
        FAIL() << "accepted";
    } catch (const HostOptionsError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

// The rows cover unknown options, missing values, numbers with trailing text such as "5s", a frame
// count too large for 64 bits, repeated options and options that conflict or need each other. An
// option followed by another option counts as having no value, so "--data-dir --headless" must not
// be read as a folder called "--headless".
INSTANTIATE_TEST_SUITE_P(
    Lines, HostOptionsRefuses,
    ::testing::Values(BadCase{{"--windowed"}, "--windowed"}, BadCase{{"headless"}, "headless"},
                      BadCase{{"--seconds"}, "--seconds needs a value"}, BadCase{{"--seconds", "abc"}, "abc"},
                      BadCase{{"--seconds", "0"}, "positive"}, BadCase{{"--seconds", "-3"}, "-3"},
                      BadCase{{"--seconds", "inf"}, "inf"}, BadCase{{"--seconds", "5s"}, "5s"},
                      BadCase{{"--frames", "0"}, "--frames"}, BadCase{{"--frames", "2.5"}, "2.5"},
                      BadCase{{"--frames", "99999999999999999999"}, "--frames"},
                      BadCase{{"--seconds", "1", "--frames", "10"}, "not both"},
                      BadCase{{"--seed", "-1"}, "--seed"}, BadCase{{"--seed", "0x10"}, "0x10"},
                      BadCase{{"--data-dir"}, "--data-dir needs a value"}, BadCase{{"--data-dir", ""}, "--data-dir"},
                      BadCase{{"--data-dir", "--headless"}, "--data-dir needs a value"},
                      BadCase{{"--screenshot", "a.png"}, "--at"}, BadCase{{"--at", "1"}, "--screenshot"},
                      BadCase{{"--screenshot", "a.png", "--at", "nan"}, "nan"},
                      BadCase{{"--screenshot", "a.png", "--at", "9", "--seconds", "2"}, "after the run ends"},
                      BadCase{{"--headless", "--headless"}, "twice"}, BadCase{{"--seed", "1", "--seed", "2"}, "twice"}));

TEST(HostOptions, UsageListsEveryOption) {
    std::string usage = HostOptions::Usage("soulmarch");
    for (const char* option : {"--headless", "--seconds", "--frames", "--data-dir", "--seed", "--screenshot", "--at", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace Code::App
