#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// Reward kinds; hero rewards carry their hero's UnitType number.
enum class RewardType : int32_t {
    None = 0,
    Pack = 200,
    HeroPack = 250,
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
    IceCube = 730,
    Spartan = 740,
    Pirate = 750,
    KeyGolden = 800,
    KeyBlue = 810,
    KeyRed = 820,
};

template <>
struct EnumText<RewardType> {
    static constexpr EnumEntry<RewardType> entries[] = {
        {RewardType::None, "None"},
        {RewardType::Pack, "Pack"},
        {RewardType::HeroPack, "HeroPack"},
        {RewardType::TalentToken, "TalentToken"},
        {RewardType::Coins, "Coins"},
        {RewardType::Souls, "Souls"},
        {RewardType::Hero, "Hero"},
        {RewardType::Hunter, "Hunter"},
        {RewardType::Knight, "Knight"},
        {RewardType::Commander, "Commander"},
        {RewardType::Catapult, "Catapult"},
        {RewardType::Ballista, "Ballista"},
        {RewardType::Pope, "Pope"},
        {RewardType::BladeRunner, "BladeRunner"},
        {RewardType::Infernal, "Infernal"},
        {RewardType::DruidKing, "DruidKing"},
        {RewardType::Arcane, "Arcane"},
        {RewardType::Zeus, "Zeus"},
        {RewardType::IceCube, "IceCube"},
        {RewardType::Spartan, "Spartan"},
        {RewardType::Pirate, "Pirate"},
        {RewardType::KeyGolden, "KeyGolden"},
        {RewardType::KeyBlue, "KeyBlue"},
        {RewardType::KeyRed, "KeyRed"},
    };
};

}  // namespace Code::Data::GameplayData
