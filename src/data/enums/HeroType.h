/*
 * Numbers the heroes and pairs each with its name for the engine's enum helpers. The numbers start
 * at 610 and there is no None member, so code that needs to express "no hero" has to do so outside
 * this enum.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The fourteen heroes, numbered as their UnitType.
enum class HeroType : int32_t {
    // A value-initialised HeroType is 0, which matches no member.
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
    // The sequence skips 720 between Zeus and IceCube, so a hero's number cannot be worked out
    // from its position.
    IceCube = 730,
    Spartan = 740,
    Pirate = 750,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::HeroType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::HeroType> entries[] = {
        {Code::Data::GameplayData::HeroType::Hunter, "Hunter"},
        {Code::Data::GameplayData::HeroType::Knight, "Knight"},
        {Code::Data::GameplayData::HeroType::Commander, "Commander"},
        {Code::Data::GameplayData::HeroType::Catapult, "Catapult"},
        {Code::Data::GameplayData::HeroType::Ballista, "Ballista"},
        {Code::Data::GameplayData::HeroType::Pope, "Pope"},
        {Code::Data::GameplayData::HeroType::BladeRunner, "BladeRunner"},
        {Code::Data::GameplayData::HeroType::Infernal, "Infernal"},
        {Code::Data::GameplayData::HeroType::DruidKing, "DruidKing"},
        {Code::Data::GameplayData::HeroType::Arcane, "Arcane"},
        {Code::Data::GameplayData::HeroType::Zeus, "Zeus"},
        {Code::Data::GameplayData::HeroType::IceCube, "IceCube"},
        {Code::Data::GameplayData::HeroType::Spartan, "Spartan"},
        {Code::Data::GameplayData::HeroType::Pirate, "Pirate"},
    };
};
