/*
 * Numbers the unit groupings and pairs each with its text name, in a table that must list the same
 * members as the enum.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// A designer grouping carried by every unit row.
enum class UnitGroup : int32_t {
    None = 0,
    // The one group between None and the hundreds; the others run from 100 to 600 in steps of 100.
    // Those numbers are this enum's own and are not UnitTeam values, where 100 is Ally and 200 is
    // Enemy.
    Allies = 1,
    Soldier = 100,
    Archer = 200,
    FireMage = 300,
    Crossbowman = 400,
    Summoner = 500,
    LightningMage = 600,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnitGroup> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnitGroup> entries[] = {
        {Code::Data::GameplayData::UnitGroup::None, "None"},
        {Code::Data::GameplayData::UnitGroup::Allies, "Allies"},
        {Code::Data::GameplayData::UnitGroup::Soldier, "Soldier"},
        {Code::Data::GameplayData::UnitGroup::Archer, "Archer"},
        {Code::Data::GameplayData::UnitGroup::FireMage, "FireMage"},
        {Code::Data::GameplayData::UnitGroup::Crossbowman, "Crossbowman"},
        {Code::Data::GameplayData::UnitGroup::Summoner, "Summoner"},
        {Code::Data::GameplayData::UnitGroup::LightningMage, "LightningMage"},
    };
};
