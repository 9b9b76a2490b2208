/*
 * Pins the names, numbers and block layout of the gameplay enumerations. Names are looked up in
 * both directions through the engine's name tables, and unit kinds are mapped by UnitTypeBlockOf
 * to a team and a category. Data documents store enumerations as whole numbers, so a changed
 * number would give existing data another meaning. Adding a unit kind or an effect name means
 * updating the table sizes expected here.
 */
#include <gtest/gtest.h>

#include "src/data/enums/HeroType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/SkillStat.h"
#include "src/data/enums/UnitType.h"
#include "src/data/enums/UnitTypeBlocks.h"
#include "src/data/enums/VFXType.h"

using namespace Code::Data::GameplayData;

TEST(EnumNames, RarityNamesMatchExactly) {
    EXPECT_EQ(engine::EnumFromName<RarityType>("Epic"), RarityType::Epic);
    EXPECT_EQ(engine::EnumFromName<RarityType>("Godly"), RarityType::Godly);
    EXPECT_EQ(engine::EnumFromName<RarityType>("epic"), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<RarityType>("gold"), std::nullopt);
    // EnumFromText accepts the number written as text as well; the trailing space below shows that
    // nothing is trimmed.
    EXPECT_EQ(engine::EnumFromText<RarityType>("4"), RarityType::Epic);
    EXPECT_EQ(engine::EnumFromText<RarityType>("Epic "), std::nullopt);
}

TEST(EnumNames, NamesOfValues) {
    EXPECT_EQ(engine::EnumToName(ItemType::MeleeBuff), "MeleeBuff");
    EXPECT_EQ(engine::EnumToName(ItemType::Blessing), "Blessing");
    EXPECT_EQ(engine::EnumToName(UnitType::EnemyBoss), "EnemyBoss");
    // A value without a name is shown as its number, not as an empty text.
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

// Every unit kind but the three markers lies in one block; the heroes' block holds exactly
// the heroes, number for number; a number that names no kind has no block.
TEST(EnumNames, UnitKindsFallIntoTheirBlocks) {
    struct Case {
        UnitType type;
        UnitTeam team;
        UnitCategory category;
    };
    const Case cases[] = {
        {UnitType::Footman, UnitTeam::Ally, UnitCategory::Melee},
        {UnitType::BladeDancer, UnitTeam::Ally, UnitCategory::Melee},
        {UnitType::Grenadier, UnitTeam::Ally, UnitCategory::Ranged},
        {UnitType::Priest, UnitTeam::Ally, UnitCategory::Support},
        {UnitType::LightningMage, UnitTeam::Ally, UnitCategory::Magic},
        {UnitType::Hunter, UnitTeam::Ally, UnitCategory::Hero},
        {UnitType::Pirate, UnitTeam::Ally, UnitCategory::Hero},
        {UnitType::EnemyMelee, UnitTeam::Enemy, UnitCategory::None},
        {UnitType::EnemyBoss, UnitTeam::Enemy, UnitCategory::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToName(c.type));
        const UnitTypeBlock* block = UnitTypeBlockOf(c.type);
        // ASSERT, because the next lines dereference block; it ends the whole test, so the
        // remaining rows and loops are not run.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->team, c.team);
        EXPECT_EQ(block->category, c.category);
    }
    for (UnitType marker : {UnitType::None, UnitType::Allies, UnitType::Enemies, static_cast<UnitType>(720),
                            static_cast<UnitType>(70), static_cast<UnitType>(1750)})
        EXPECT_EQ(UnitTypeBlockOf(marker), nullptr) << static_cast<int>(marker);

    int inBlocks = 0;
    for (const auto& entry : engine::EnumNames<UnitType>::entries) {
        const UnitTypeBlock* block = UnitTypeBlockOf(entry.value);
        inBlocks += block != nullptr;
        // Asks whether HeroType has a member with the unit's number. FindEnumName gives nothing
        // for an unknown number, whereas EnumToName would give the number as text and so could not
        // tell.
        const bool hero = engine::FindEnumName(static_cast<HeroType>(static_cast<int>(entry.value))).has_value();
        // Comparing the two truths fails both for a hero outside the heroes' block and for another
        // kind inside it; the null test covers the markers, which have no block.
        EXPECT_EQ(block && block->category == UnitCategory::Hero, hero) << entry.name;
    }
    // With 50 entries and the markers None, Allies and Enemies, 47 have to lie in a block.
    EXPECT_EQ(inBlocks, static_cast<int>(std::size(engine::EnumNames<UnitType>::entries)) - 3);
}
