/*
 * Pins the exact output of the text helpers in Code::Core, from placeholder and highlight
 * formatting to case conversion, clock texts, brace checks and localized lookups. Most checks
 * compare a returned string with a literal; where a helper reports through the engine log, a
 * LogCapture is created beforehand and its lines are compared afterwards. The last test sets
 * TextHelper's static service pointer, which outlives a test, so it has to clear it again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/core/FormatText.h"
#include "src/core/StringExtension.h"
#include "src/core/TextHelper.h"
#include "src/core/TimeUtils.h"
#include "tests/support/TestEnvironment.h"

using namespace Code::Core;

namespace {

// Collects the engine log lines written while it lives, in a store-less test environment.
class LogCapture : public testsupport::TestEnvironment {
public:
    LogCapture() : TestEnvironment({.label = "text_formatting", .openStore = false}) {}
    std::vector<std::string> Lines() const { return LogLines(); }
};

const std::string kOpen = FormatText::OpenFmt;
const std::string kClose = FormatText::CloseFmt;
const std::string kArrow = FormatText::ArrowSprite;

TEST(FormatText, FillsPlaceholdersHighlightsAndArrows) {
    EXPECT_EQ(FormatText::Format("+{0} damage", {"15%"}), "+15% damage");
    EXPECT_EQ(FormatText::Format("Gain <fr>5</fr> gold"), "Gain " + kOpen + "5" + kClose + " gold");
    EXPECT_EQ(FormatText::Format("<fr>1</fr> and <fr>2</fr>"), kOpen + "1" + kClose + " and " + kOpen + "2" + kClose);
    EXPECT_EQ(FormatText::Format("<fr>a\nb</fr>"), kOpen + "a\nb" + kClose);
    EXPECT_EQ(FormatText::Format("a -> b"), "a " + kArrow + " b");
    EXPECT_EQ(FormatText::Format("a => b \xE2\x86\x92 c"), "a " + kArrow + " b " + kArrow + " c");
    EXPECT_EQ(FormatText::Format("<fr>1->2</fr>"), kOpen + "1" + kArrow + "2" + kClose);
    EXPECT_EQ(FormatText::Format(""), "");
    // Without arguments placeholders stay as written.
    EXPECT_EQ(FormatText::Format("+{0} damage"), "+{0} damage");
}

struct TalentCase {
    float bonus;
    int level;
    const char* expected;
};

TEST(FormatText, FormatsTalentValuesInSinglePrecision) {
    // The bonus alone picks the form, not the product: 0.5 at level 3 gives 1.5 and shows 150%,
    // while 1.5 at level 3 shows 4.5. As a float, 1.255 is stored slightly below 1.255, so
    // rounding its exact binary value would give 1.25; the expected 1.26 needs rounding from the
    // short decimal form.
    const TalentCase cases[] = {{0.05f, 3, "15%"}, {0.025f, 1, "2%"}, {0.5f, 3, "150%"}, {-0.1f, 2, "-20%"},
                                {2, 3, "6"},       {1.5f, 3, "4.5"},  {1.25f, 1, "1.25"}, {10, 0, "0"},
                                {0.75f, 0, "0%"},  {1.255f, 1, "1.26"}};
    for (const TalentCase& c : cases)
        EXPECT_EQ(FormatText::FormatTalentValue(c.bonus, c.level), c.expected) << c.bonus << " x " << c.level;
}

TEST(TextHelper, FormatsSpansWithTheSkillFormatWithinOneLine) {
    const std::string format = "<b>{0}</b>";
    EXPECT_EQ(TextHelper::ReplaceFrWithFormattedValue("Deal <fr>10</fr> -> x", format), "Deal <b>10</b> -> x");
    EXPECT_EQ(TextHelper::ReplaceFrWithFormattedValue("<fr>1->2</fr>", format), "<b>1" + kArrow + "2</b>");
    // Unlike FormatText::Format, which highlights across a line break, this leaves a span holding
    // one untouched.
    EXPECT_EQ(TextHelper::ReplaceFrWithFormattedValue("<fr>a\nb</fr>", format), "<fr>a\nb</fr>");
    // The input holds a backslash and the letter n, two characters, which become one real line
    // break.
    EXPECT_EQ(TextHelper::HandleNewLine("a\\nb"), "a\nb");
}

TEST(TextHelper, SplitsCamelCase) {
    EXPECT_EQ(TextHelper::SplitCamelCase("MeleeUnit"), "Melee Unit");
    EXPECT_EQ(TextHelper::SplitCamelCase("HPBar"), "H P Bar");
    EXPECT_EQ(TextHelper::SplitCamelCase("ABD"), "A B D");
    EXPECT_EQ(TextHelper::SplitCamelCase("Big Ogre"), "Big  Ogre");
    // An accented capital splits too, and the space lands between whole two-byte UTF-8 characters.
    EXPECT_EQ(TextHelper::SplitCamelCase("\xC3\xA9t\xC3\x89t\xC3\xA9"), "\xC3\xA9t \xC3\x89t\xC3\xA9");
    LogCapture log;
    EXPECT_EQ(TextHelper::SplitCamelCase(""), "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Input string is null or empty!"});
}

TEST(TimeUtils, FormatsMinutesAndSeconds) {
    EXPECT_EQ(TimeUtils::FormatTime(125.7), "02:05");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped.
    EXPECT_EQ(TimeUtils::FormatTime(3725), "02:05");
    EXPECT_EQ(TimeUtils::FormatTime(0), "00:00");
    EXPECT_THROW(TimeUtils::FormatTime(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeUtils::FormatTime(1e300), std::overflow_error);
}

TEST(StringExtension, ConvertsCases) {
    EXPECT_EQ(StringExtension::SnakeCaseToCamelCase("snake_case_text", true), "snakeCaseText");
    EXPECT_EQ(StringExtension::SnakeCaseToCamelCase("snake_case_text", false), "SnakeCaseText");
    // After the last underscore there is no letter left to raise, which throws instead of being
    // ignored.
    EXPECT_THROW(StringExtension::SnakeCaseToCamelCase("trailing_", true), std::out_of_range);
    EXPECT_EQ(StringExtension::CamelCaseToSnakeCase("Snake_Case"), "snakecase");
    EXPECT_EQ(StringExtension::UnwrapJsonLayer("{ \"data\" : {\"a\":1}}", "data"), "{\"a\":1");
    std::vector<int32_t> found;
    for (int32_t i : StringExtension::AllIndexesOf("aaaa", "aa")) found.push_back(i);
    // The search goes on behind a whole match, so the overlapping hit at 1 is not reported.
    EXPECT_EQ(found, (std::vector<int32_t>{0, 2}));
}

TEST(StringExtension, ValidatesBraces) {
    LogCapture log;
    EXPECT_TRUE(StringExtension::ValidateBraces("{[()]}"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(StringExtension::ValidateBraces("(]"));
    EXPECT_FALSE(StringExtension::ValidateBraces(")"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Braces are not valid", "Braces are not valid"}));
    // Openers left unclosed also give false but write no line, so the count stays at the two from
    // above.
    EXPECT_FALSE(StringExtension::ValidateBraces("(("));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

namespace {

// A service with one table, to see which table and entry the lookup asks for.
class OneTableService : public TextHelper::ILocalizationService {
public:
    std::string GetText(const std::string& table, const std::string& entry) const override {
        if (table == "Skills" && entry == "meteor_name") return "Meteor\\nStrike";
        return table + "/" + entry;
    }
};

}  // namespace

TEST(TextHelper, LocalizeStringAsksTheTopicsTableForTheKeyAndTypeAndBreaksLines) {
    // Relies on no service being set yet: the result is then the bare entry key, without the
    // table.
    EXPECT_EQ(TextHelper::LocalizeString(TextHelper::LocalizationTopic::Tutorial, "altar", TextHelper::LocalizationType::_description),
              "altar_description");
    OneTableService service;
    TextHelper::LocalizationService = &service;
    EXPECT_EQ(TextHelper::LocalizeString(TextHelper::LocalizationTopic::Skills, "meteor", TextHelper::LocalizationType::_name),
              "Meteor\nStrike");
    EXPECT_EQ(TextHelper::LocalizeString(TextHelper::LocalizationTopic::Enemies, "orc", TextHelper::LocalizationType::_description),
              "Enemies/orc_description");
    // The pointer refers to a local object, so it must be cleared before that object goes out of
    // scope. Failed EXPECT checks do not end the test, so this line is still reached after one.
    TextHelper::LocalizationService = nullptr;
}
