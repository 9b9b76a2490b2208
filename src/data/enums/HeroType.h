#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The fourteen heroes, numbered as their UnitType.
enum class HeroType : int32_t {
    Hunter = 610,
    Knight = 620,
    Commander = 630,
    Catapult = 640,
    Ballista = 650,
    Pope = 660,
    BladeRunner = 670,
    Infernal = 680,
    DruidKing = 690,
    Arcane = 700,
    Zeus = 710,
    IceCube = 730,
    Spartan = 740,
    Pirate = 750,
};

template <>
struct EnumText<HeroType> {
    static constexpr EnumEntry<HeroType> entries[] = {
        {HeroType::Hunter, "Hunter"},
        {HeroType::Knight, "Knight"},
        {HeroType::Commander, "Commander"},
        {HeroType::Catapult, "Catapult"},
        {HeroType::Ballista, "Ballista"},
        {HeroType::Pope, "Pope"},
        {HeroType::BladeRunner, "BladeRunner"},
        {HeroType::Infernal, "Infernal"},
        {HeroType::DruidKing, "DruidKing"},
        {HeroType::Arcane, "Arcane"},
        {HeroType::Zeus, "Zeus"},
        {HeroType::IceCube, "IceCube"},
        {HeroType::Spartan, "Spartan"},
        {HeroType::Pirate, "Pirate"},
    };
};

}  // namespace Code::Data::GameplayData
