/*
 * Checks the JSON text of enums and insertion-ordered maps, and that reading the text gives equal
 * values back. The sample structs list their fields for the JSON code through macros, and Hero
 * also gets a table of names. The three kinds of map write their keys differently: as enum names,
 * as a list of Key and Value pairs, or as decimal text. Malformed input must come back as an empty
 * result, with an error text that tells where it failed.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace sample {

enum class Hero : int32_t { Hunter = 610, Knight = 620, Pope = 660 };
// No names are registered for Coin, since the pair list writes its keys as numbers.
enum class Coin : int32_t { Coins = 400, Souls = 500 };

struct HeroEntry {
    int Tier = 1;
    int Level = 1;
    Hero UnitType = Hero::Hunter;
    bool IsUnlocked = false;
    // The round-trip checks compare whole maps, which needs equality on the entries.
    friend bool operator==(const HeroEntry&, const HeroEntry&) = default;
};
SOULMARCH_JSON_FIELDS(HeroEntry, Tier, Level, UnitType, IsUnlocked)

struct Roster {
    engine::NameKeyedMap<Hero, HeroEntry> metaData;
    std::vector<Hero> deckUnits;
};
SOULMARCH_JSON_FIELDS(Roster, metaData, deckUnits)

struct Wallet {
    engine::PairListMap<Coin, int> currencies;
};
SOULMARCH_JSON_FIELDS(Wallet, currencies)

}  // namespace sample

SOULMARCH_ENUM_NAMES(sample::Hero, Hunter, Knight, Pope)

using engine::ReadJson;
using engine::WriteJson;
using sample::Hero;

TEST(EnumNames, LookupsAreExactAndCaseSensitive) {
    EXPECT_EQ(engine::EnumFromName<Hero>("Knight"), Hero::Knight);
    // Case, spaces on either side and number text must all miss, as this lookup accepts exact
    // names alone.
    for (const char* miss : {"knight", "KNIGHT", " Knight", "Knight ", "", "620"}) {
        EXPECT_FALSE(engine::EnumFromName<Hero>(miss)) << miss;
    }
    EXPECT_EQ(engine::EnumToName(Hero::Pope), "Pope");
    // A value with no name becomes its decimal text, so it is not lost in writing.
    EXPECT_EQ(engine::EnumToName(static_cast<Hero>(999)), "999");

    EXPECT_EQ(engine::EnumFromText<Hero>("620"), Hero::Knight);
    // A number is accepted even where no member has that value. Refused are trailing characters, a
    // sign without digits, and 99999999999, which does not fit the 32-bit type.
    EXPECT_EQ(engine::EnumFromText<Hero>("-5"), static_cast<Hero>(-5));
    for (const char* miss : {"6x", "", "+", "hunter", "99999999999"}) {
        EXPECT_FALSE(engine::EnumFromText<Hero>(miss)) << miss;
    }
}

TEST(NameKeyedMap, WritesMemberNamesInInsertionOrderAndReadsThemBack) {
    sample::Roster roster;
    // Knight goes in before Hunter, against both number and alphabet, so the expected text can
    // come from insertion order alone.
    roster.metaData.Set(Hero::Knight, {1, 1, Hero::Knight, false});
    roster.metaData.Set(Hero::Hunter, {2, 5, Hero::Hunter, true});
    roster.deckUnits = {Hero::Hunter, Hero::Knight};
    const std::string text = WriteJson(roster);
    // Names are used for the map's keys only; the same enum as a field or list element is written
    // as its number, such as 620.
    EXPECT_EQ(text,
              R"({"metaData":{"Knight":{"Tier":1,"Level":1,"UnitType":620,"IsUnlocked":false},)"
              R"("Hunter":{"Tier":2,"Level":5,"UnitType":610,"IsUnlocked":true}},"deckUnits":[610,620]})");

    std::string error;
    auto back = ReadJson<sample::Roster>(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->metaData, roster.metaData);
    ASSERT_EQ(back->metaData.begin()->first, Hero::Knight);
    EXPECT_EQ(back->deckUnits, roster.deckUnits);
    EXPECT_EQ(WriteJson(*back), text);
}

TEST(NameKeyedMap, ReadsNumbersAsKeysAndRefusesUnknownNames) {
    // Number text also works as a key, and the input may leave out deckUnits and the entry's other
    // fields.
    auto numbered = ReadJson<sample::Roster>(R"({"metaData":{"660":{"Level":4}}})");
    ASSERT_TRUE(numbered);
    ASSERT_TRUE(numbered->metaData.Find(Hero::Pope));
    EXPECT_EQ(numbered->metaData.Find(Hero::Pope)->Level, 4);

    for (const char* text : {R"({"metaData":{"Wizard":{}}})", R"({"metaData":{"hunter":{}}})"}) {
        std::string error;
        EXPECT_FALSE(ReadJson<sample::Roster>(text, &error)) << text;
        EXPECT_NE(error.find("metaData"), std::string::npos) << error;
        EXPECT_NE(error.find("unknown key"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ReadJson<sample::Roster>(R"({"metaData":{"Knight":{"Level":"x"}}})", &error));
    // The error gives the path from the root down to the bad field, map key included.
    EXPECT_NE(error.find("metaData.Knight.Level"), std::string::npos) << error;
}

TEST(NameKeyedMap, AValueWithoutNameIsWrittenAsItsNumber) {
    engine::NameKeyedMap<Hero, int> map;
    map.Set(static_cast<Hero>(777), 1);
    const std::string text = WriteJson(map);
    EXPECT_EQ(text, R"({"777":1})");
    // The number written for a value without a name must be readable as a key again.
    auto back = ReadJson<engine::NameKeyedMap<Hero, int>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
}

TEST(PairListMap, WritesKeyValuePairsInOrder) {
    sample::Wallet wallet;
    wallet.currencies.Set(sample::Coin::Souls, 50);
    // An amount of 0 is written like the others, and Souls stays first because it was set first.
    wallet.currencies.Set(sample::Coin::Coins, 0);
    wallet.currencies[sample::Coin::Souls] += 1;  // changes in place, keeps the order
    const std::string text = WriteJson(wallet);
    EXPECT_EQ(text, R"({"currencies":{"_serializedList":[{"Key":500,"Value":51},{"Key":400,"Value":0}]}})");
    auto back = ReadJson<sample::Wallet>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->currencies, wallet.currencies);

    // A missing list reads as an empty map, but a list of the wrong type or a pair without its Key
    // fails the whole read.
    EXPECT_TRUE(ReadJson<sample::Wallet>(R"({"currencies":{}})")->currencies.empty());
    EXPECT_FALSE(ReadJson<sample::Wallet>(R"({"currencies":{"_serializedList":{}}})"));
    EXPECT_FALSE(ReadJson<sample::Wallet>(R"({"currencies":{"_serializedList":[{"Value":1}]}})"));
}

TEST(NumberKeyedMap, KeysAreDecimalTexts) {
    engine::NumberKeyedMap<int, std::string> map{{101, "a"}, {-3, "b"}};
    const std::string text = WriteJson(map);
    EXPECT_EQ(text, R"({"101":"a","-3":"b"})");
    auto back = ReadJson<engine::NumberKeyedMap<int, std::string>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    std::string error;
    // The whole key must be a number, so "1a" is refused and not read as 1. The extra parentheses
    // keep the comma between the template arguments from splitting the macro's argument.
    EXPECT_FALSE((ReadJson<engine::NumberKeyedMap<int, std::string>>(R"({"1a":"x"})", &error)));
    EXPECT_NE(error.find("unknown key"), std::string::npos);
}

TEST(OrderedMap, RemoveKeepsTheOrderOfTheRest) {
    engine::PairListMap<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    EXPECT_TRUE(map.Remove(2));
    EXPECT_FALSE(map.Remove(2));
    // A key that was removed and set again counts as new and goes to the end, which gives 1, 3, 2.
    map.Set(2, 22);
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(map.Find(4), nullptr);
}
