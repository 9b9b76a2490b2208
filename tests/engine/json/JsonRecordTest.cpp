#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace sample {

enum class Rarity : int32_t { Common = 0, Rare = 2, Epic = 3 };

struct Inner {
    int level = 1;
    std::string name = "none";
};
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
    record.alpha = "quote \" and \\ and \xC3\xA9";
    record.speed = 2.75e-3f;
    record.days = {5, 0, -1};
    record.flag = false;
    record.ticks = INT64_MAX;
    record.rarity = sample::Rarity::Epic;
    record.inner = {9, "nine"};
    record.list = {{1, "x"}, {2, "y"}};

    std::string error;
    auto back = ReadJson<Record>(WriteJson(record), &error);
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

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenNotThrown) {
    Record record;
    record.alpha = "bad \xFF byte";
    const std::string text = WriteJson(record);
    auto back = ReadJson<Record>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->alpha, "bad \xEF\xBF\xBD byte");
}
