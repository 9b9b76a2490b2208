#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// A designer grouping carried by every unit row.
enum class UnitGroup : int32_t {
    None = 0,
    Allies = 1,
    Soldier = 100,
    Archer = 200,
    FireMage = 300,
    Crossbowman = 400,
    Summoner = 500,
    LightningMage = 600,
};

template <>
struct EnumText<UnitGroup> {
    static constexpr EnumEntry<UnitGroup> entries[] = {
        {UnitGroup::None, "None"},
        {UnitGroup::Allies, "Allies"},
        {UnitGroup::Soldier, "Soldier"},
        {UnitGroup::Archer, "Archer"},
        {UnitGroup::FireMage, "FireMage"},
        {UnitGroup::Crossbowman, "Crossbowman"},
        {UnitGroup::Summoner, "Summoner"},
        {UnitGroup::LightningMage, "LightningMage"},
    };
};

}  // namespace Code::Data::GameplayData
