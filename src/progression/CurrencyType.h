#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The wallet's currencies; a hero card currency carries its hero's UnitType number.
enum class CurrencyType : int32_t {
    None = 0,
    TalentToken = 300,
    Coins = 400,
    Souls = 500,
    Hero = 600,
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
    Juggernaut = 720,
    IceCube = 730,
    Spartan = 740,
    Pirate = 750,
};

template <>
struct EnumText<CurrencyType> {
    static constexpr EnumEntry<CurrencyType> entries[] = {
        {CurrencyType::None, "None"},
        {CurrencyType::TalentToken, "TalentToken"},
        {CurrencyType::Coins, "Coins"},
        {CurrencyType::Souls, "Souls"},
        {CurrencyType::Hero, "Hero"},
        {CurrencyType::Hunter, "Hunter"},
        {CurrencyType::Knight, "Knight"},
        {CurrencyType::Commander, "Commander"},
        {CurrencyType::Catapult, "Catapult"},
        {CurrencyType::Ballista, "Ballista"},
        {CurrencyType::Pope, "Pope"},
        {CurrencyType::BladeRunner, "BladeRunner"},
        {CurrencyType::Infernal, "Infernal"},
        {CurrencyType::DruidKing, "DruidKing"},
        {CurrencyType::Arcane, "Arcane"},
        {CurrencyType::Zeus, "Zeus"},
        {CurrencyType::Juggernaut, "Juggernaut"},
        {CurrencyType::IceCube, "IceCube"},
        {CurrencyType::Spartan, "Spartan"},
        {CurrencyType::Pirate, "Pirate"},
    };
};

}  // namespace Code::Data::GameplayData
