#pragma once

#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitTeam.h"
#include "src/data/enums/UnitType.h"

namespace Code::Data::GameplayData {

// One block of the unit kinds' numbering: the kinds from first to last, by number, belong to
// one team and (for allies) one fighting category.
struct UnitTypeBlock {
    UnitType first;
    UnitType last;
    UnitTeam team;
    UnitCategory category;
};

// The numbering rule of UnitType: the allies in one block per category, the heroes with the
// numbers of HeroType, then the enemies. The markers None, Allies and Enemies lie in no block.
inline constexpr UnitTypeBlock kUnitTypeBlocks[] = {
    {UnitType::Footman, UnitType::BladeDancer, UnitTeam::Ally, UnitCategory::Melee},
    {UnitType::Archer, UnitType::Grenadier, UnitTeam::Ally, UnitCategory::Ranged},
    {UnitType::Druid, UnitType::Spirit, UnitTeam::Ally, UnitCategory::Support},
    {UnitType::ArcaneMage, UnitType::LightningMage, UnitTeam::Ally, UnitCategory::Magic},
    {UnitType::Hunter, UnitType::Pirate, UnitTeam::Ally, UnitCategory::Hero},
    {UnitType::EnemyMelee, UnitType::EnemyBoss, UnitTeam::Enemy, UnitCategory::None},
};

// The block of a kind that names a member of UnitType, or null (a marker, or a number that
// names no kind).
constexpr const UnitTypeBlock* UnitTypeBlockOf(UnitType type) {
    if (!engine::FindEnumName(type)) return nullptr;
    for (const UnitTypeBlock& block : kUnitTypeBlocks)
        if (type >= block.first && type <= block.last) return &block;
    return nullptr;
}

}  // namespace Code::Data::GameplayData
