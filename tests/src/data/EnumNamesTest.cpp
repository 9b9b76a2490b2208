#include <gtest/gtest.h>

#include "src/data/enums/ItemType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/SkillStat.h"
#include "src/data/enums/UnitType.h"
#include "src/data/enums/VFXType.h"

using namespace Code::Data::GameplayData;

TEST(EnumNames, RarityNamesMatchExactly) {
    EXPECT_EQ(engine::EnumFromName<RarityType>("Epic"), RarityType::Epic);
    EXPECT_EQ(engine::EnumFromName<RarityType>("Godly"), RarityType::Godly);
    EXPECT_EQ(engine::EnumFromName<RarityType>("epic"), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<RarityType>("gold"), std::nullopt);
    EXPECT_EQ(engine::EnumFromText<RarityType>("4"), RarityType::Epic);
    EXPECT_EQ(engine::EnumFromText<RarityType>("Epic "), std::nullopt);
}

TEST(EnumNames, NamesOfValues) {
    EXPECT_EQ(engine::EnumToName(ItemType::MeleeBuff), "MeleeBuff");
    EXPECT_EQ(engine::EnumToName(ItemType::Blessing), "Blessing");
    EXPECT_EQ(engine::EnumToName(UnitType::EnemyBoss), "EnemyBoss");
    EXPECT_EQ(engine::EnumToName(static_cast<UnitType>(720)), "720") << "there is no unit 720";
    // Two effect names share 150; the first declared is shown, both parse.
    EXPECT_EQ(engine::EnumToName(VFXType::Starfall), "SubwayWheelSparks");
    EXPECT_EQ(engine::EnumFromName<VFXType>("Starfall"), VFXType::SubwayWheelSparks);
}

TEST(EnumNames, FixedNumbers) {
    EXPECT_EQ(static_cast<int32_t>(UnitType::Pirate), 750);
    EXPECT_EQ(static_cast<int32_t>(SkillStat::EnemyDebuff), 33);
    EXPECT_EQ(static_cast<int32_t>(RarityType::Common), 1);
    EXPECT_EQ(static_cast<int32_t>(VFXType::ArcaneOrbHit), 193);
    EXPECT_EQ(std::size(engine::EnumNames<UnitType>::entries), 50u);
    EXPECT_EQ(std::size(engine::EnumNames<VFXType>::entries), 72u);
}
