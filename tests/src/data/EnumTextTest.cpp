/*
 * Checks the conversion between the gameplay enums and text in both directions. ParseEnum gives an
 * empty optional when the text is not accepted, while EnumToString has a text even for an
 * undeclared value. The last test pins single numeric values.
 */
#include <gtest/gtest.h>

#include "src/data/enums/ItemType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/SkillStat.h"
#include "src/data/enums/UnitType.h"
#include "src/data/enums/VFXType.h"

using namespace Code::Data::GameplayData;

TEST(EnumText, RarityNamesMatchExactly) {
    EXPECT_EQ(ParseEnum<RarityType>("Epic"), RarityType::Epic);
    EXPECT_EQ(ParseEnum<RarityType>("Godly"), RarityType::Godly);
    // The whole text has to match, case included, so a lowercase first letter or a trailing space
    // finds nothing.
    EXPECT_EQ(ParseEnum<RarityType>("epic"), std::nullopt);
    EXPECT_EQ(ParseEnum<RarityType>("gold"), std::nullopt);
    EXPECT_EQ(ParseEnum<RarityType>(""), std::nullopt);
    EXPECT_EQ(ParseEnum<RarityType>("Epic "), std::nullopt);
}

TEST(EnumText, NumbersParseAsStoredValues) {
    EXPECT_EQ(ParseEnum<RarityType>("4"), RarityType::Epic);
    EXPECT_EQ(ParseEnum<UnitType>("1700"), UnitType::EnemyBoss);
    // A number need not belong to a declared value; only overflow and trailing characters are
    // refused below.
    EXPECT_EQ(ParseEnum<UnitType>("-3"), static_cast<UnitType>(-3));
    EXPECT_EQ(ParseEnum<UnitType>("99999999999"), std::nullopt);
    EXPECT_EQ(ParseEnum<UnitType>("12x"), std::nullopt);
}

TEST(EnumText, NamesOfValues) {
    EXPECT_EQ(EnumName(ItemType::MeleeBuff), "MeleeBuff");
    EXPECT_EQ(EnumToString(ItemType::Blessing), "Blessing");
    // Without a name the digits themselves are the text.
    EXPECT_EQ(EnumToString(static_cast<UnitType>(720)), "720");
    EXPECT_FALSE(IsDefined(static_cast<UnitType>(720)));
    // Two effect names share 150; the first declared is shown, both parse.
    EXPECT_EQ(EnumName(VFXType::Starfall), "SubwayWheelSparks");
    EXPECT_EQ(ParseEnum<VFXType>("Starfall"), VFXType::SubwayWheelSparks);
}

TEST(EnumText, FixedNumbers) {
    EXPECT_EQ(static_cast<int32_t>(UnitType::Pirate), 750);
    EXPECT_EQ(static_cast<int32_t>(SkillStat::EnemyDebuff), 33);
    EXPECT_EQ(static_cast<int32_t>(RarityType::Common), 1);
    EXPECT_EQ(static_cast<int32_t>(VFXType::ArcaneOrbHit), 193);
}
