/*
 * Numbers the currencies and registers their names, which CurrencyManager uses in its log lines.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The wallet's currencies; a hero card currency carries its hero's UnitType number.
enum class CurrencyType : int32_t {
    None = 0,
    TalentToken = 300,
    Coins = 400,
    Souls = 500,
    Hero = 600,
    // Hero cards run from 610 to 750 in steps of 10. CurrencyManager casts a UnitType straight to
    // this enum, so these numbers cannot change on one side only.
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

}  // namespace Code::Data::GameplayData

// Lists the same names as the enum, so a new currency is added in both places.
SOULMARCH_ENUM_NAMES(Code::Data::GameplayData::CurrencyType, None, TalentToken, Coins, Souls, Hero, Hunter, Knight,
                     Commander, Catapult, Ballista, Pope, BladeRunner, Infernal, DruidKing, Arcane, Zeus, Juggernaut,
                     IceCube, Spartan, Pirate)
