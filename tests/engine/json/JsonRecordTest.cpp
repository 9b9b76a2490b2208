/*
 * Checks how structs registered with SOULMARCH_JSON_FIELDS turn into JSON text and back. WriteJson
 * gives a string, and ReadJson gives a result that tests false on failure and can fill an error
 * string passed by pointer. The tests compare exact output, send a record through both calls, and
 * then feed hand-written text to the reader to pin down defaults, error wording and number ranges.
 * Each test builds its own Record, so they share no state and can run in any order.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace sample {

// The values skip 1, so the 2 expected in the written text for Rare is the enumerator's value and
// not its position.
enum class Rarity : int32_t { Common = 0, Rare = 2, Epic = 3 };

struct Inner {
    int level = 1;
    std::string name = "none";
};
// The names here become the JSON keys, and they are listed in the struct's own order, which the
// exact text comparison below depends on.
SOULMARCH_JSON_FIELDS(Inner, level, name)

// Fields deliberately out of alphabetical order: the text must follow the declaration.
struct Record {
    int zeta = 3;
    std::string alpha = "a";
    float speed = 0.1f;
    std::vector<int> days;
    bool flag = true;
    int64_t ticks = 0;
    Rarity rarity = Rarity::Rare;
    Inner inner;
    std::vector<Inner> list;
};
SOULMARCH_JSON_FIELDS(Record, zeta, alpha, speed, days, flag, ticks, rarity, inner, list)

}  // namespace sample

using engine::ReadJson;
using engine::WriteJson;
using sample::Record;

TEST(JsonRecord, WritesFieldsInDeclaredOrder) {
    Record record;
    record.days = {1, 2};
    record.ticks = 638400000000000000;
    record.list = {{2, "b"}};
    EXPECT_EQ(WriteJson(record),
              R"({"zeta":3,"alpha":"a","speed":0.1,"days":[1,2],"flag":true,"ticks":638400000000000000,)"
              R"("rarity":2,"inner":{"level":1,"name":"none"},"list":[{"level":2,"name":"b"}]})");
}

TEST(JsonRecord, RoundTripsEveryField) {
    Record record;
    record.zeta = -7;
    // The quote and the backslash must be escaped on writing and restored on reading, while C3 A9
    // is one two-byte UTF-8 character that has to survive intact.
    record.alpha = "quote \" and \\ and \xC3\xA9";
    // Floats are later compared with EXPECT_EQ, so the text must carry enough digits to give back
    // the very same float.
    record.speed = 2.75e-3f;
    record.days = {5, 0, -1};
    record.flag = false;
    // INT64_MAX has no exact double, so this field comes back equal only if the number stays an
    // integer all the way.
    record.ticks = INT64_MAX;
    record.rarity = sample::Rarity::Epic;
    record.inner = {9, "nine"};
    record.list = {{1, "x"}, {2, "y"}};

    std::string error;
    auto back = ReadJson<Record>(WriteJson(record), &error);
    // This must be an ASSERT, because the lines after it dereference the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->zeta, record.zeta);
    EXPECT_EQ(back->alpha, record.alpha);
    EXPECT_EQ(back->speed, record.speed);
    EXPECT_EQ(back->days, record.days);
    EXPECT_EQ(back->flag, record.flag);
    EXPECT_EQ(back->ticks, record.ticks);
    EXPECT_EQ(back->rarity, record.rarity);
    EXPECT_EQ(back->inner.level, 9);
    EXPECT_EQ(back->inner.name, "nine");
    ASSERT_EQ(back->list.size(), 2u);
    EXPECT_EQ(back->list[1].name, "y");
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The nested object is partial too: inner gets a name but no level, so level must stay at its
    // default of 1 rather than the whole Inner being reset.
    auto record = ReadJson<Record>(R"({"alpha":"given","extra":[1,2],"inner":{"name":"n"}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->alpha, "given");
    EXPECT_EQ(record->zeta, 3);
    EXPECT_EQ(record->speed, 0.1f);
    EXPECT_TRUE(record->flag);
    EXPECT_EQ(record->rarity, sample::Rarity::Rare);
    EXPECT_EQ(record->inner.level, 1);
    EXPECT_EQ(record->inner.name, "n");
}

TEST(JsonRecord, UnreadableTextIsReportedWithWhereItFailed) {
    struct Case {
        const char* text;
        const char* errorMentions;
    };
    // Rows pair a bad text with a fragment the error must contain. They go from broken syntax,
    // through valid JSON that is not an object, to a member of the wrong type, where the error
    // names the member by its path, as in inner.level.
    const Case cases[] = {
        {"", "parse"},
        {"{\"zeta\":", "parse"},
        {"not json", "parse"},
        {"[1,2]", "expected an object"},
        {"42", "expected an object"},
        {R"({"zeta":"three"})", "zeta"},
        {R"({"days":{"a":1}})", "days"},
        {R"({"inner":{"level":"high"}})", "inner.level"},
        {R"({"list":[{"level":1},{"name":5}]})", "list"},
        {R"({"flag":null})", "flag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ReadJson<Record>(c.text, &error));
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
}

TEST(JsonRecord, ANumberPastItsFieldsRangeIsRefusedNotWrapped) {
    struct Case {
        const char* text;
        const char* errorMentions;  // empty: the text reads
    };
    // The limits are tested on both sides: 2147483647 fits an int32 and 2147483648 does not. Some
    // rows would look valid if they wrapped: 4294967298 is 2^32 + 2 and would turn into 2, which
    // is Rare. A whole number written as 12.0 is accepted for an integer field.
    const Case cases[] = {
        {R"({"zeta":2147483647})", ""},
        {R"({"zeta":-2147483648})", ""},
        {R"({"zeta":12.0})", ""},
        {R"({"zeta":2147483648})", "zeta: 2147483648 is outside"},
        {R"({"zeta":-2147483649})", "zeta"},
        {R"({"zeta":1e30})", "zeta"},
        {R"({"zeta":-1e30})", "zeta"},
        {R"({"zeta":9223372036854775807})", "zeta"},
        {R"({"zeta":18446744073709551615})", "zeta"},
        {R"({"days":[1,4294967297]})", "days: [1] 4294967297"},
        {R"({"rarity":4294967298})", "rarity"},
        {R"({"inner":{"level":3000000000}})", "inner.level"},
        {R"({"list":[{"level":1},{"level":-3000000000}]})", "level"},
        {R"({"ticks":9223372036854775807})", ""},
        {R"({"ticks":-9223372036854775808})", ""},
        {R"({"ticks":9223372036854775808})", "ticks"},
        {R"({"ticks":1e19})", "ticks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto record = ReadJson<Record>(c.text, &error);
        if (*c.errorMentions == '\0') {
            EXPECT_TRUE(record) << error;
        } else {
            EXPECT_FALSE(record);
            EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
        }
    }
    // zeta2 matches no field, so its 1e300 must not cause a range error.
    auto fits = ReadJson<Record>(R"({"zeta":2147483647,"ticks":-9223372036854775808,"zeta2":1e300})");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->zeta, INT32_MAX);
    EXPECT_EQ(fits->ticks, INT64_MIN);

    // A map's keys and values are held to their types the same way.
    std::string error;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument. Key 500 is fine here and only the second entry's Value is too large, so
    // the error must point at index 1.
    EXPECT_FALSE((ReadJson<engine::PairListMap<int32_t, int32_t>>(
        R"({"_serializedList":[{"Key":400,"Value":1},{"Key":500,"Value":2147483648}]})", &error)));
    EXPECT_NE(error.find("_serializedList[1].Value: 2147483648"), std::string::npos) << error;
    EXPECT_FALSE((ReadJson<engine::PairListMap<int32_t, int32_t>>(
        R"({"_serializedList":[{"Key":4294967696,"Value":1}]})", &error)));
    // 4294967696 is 2^32 + 400, which would wrap to the ordinary key 400 if it were not refused.
    EXPECT_NE(error.find("_serializedList[0].Key"), std::string::npos) << error;
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenNotThrown) {
    Record record;
    // The byte FF never occurs in valid UTF-8.
    record.alpha = "bad \xFF byte";
    const std::string text = WriteJson(record);
    auto back = ReadJson<Record>(text);
    ASSERT_TRUE(back);
    // EF BF BD is U+FFFD, the replacement character, so one bad byte becomes one such character
    // and the text around it is kept.
    EXPECT_EQ(back->alpha, "bad \xEF\xBF\xBD byte");
}
