/*
 * Numbers the reward kinds, tells hero cards from the rest by number range, and pairs every kind
 * with its text name. IsHeroCardReward rests on the numbering alone, so where a new member is
 * placed decides how it is classed.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// Reward kinds; hero rewards carry their hero's UnitType number.
enum class RewardType : int32_t {
    None = 0,
    Pack = 200,
    HeroPack = 250,
    TalentToken = 300,
    Coins = 400,
    Souls = 500,
    // The general hero reward sits just below the named heroes and is itself outside the range
    // that IsHeroCardReward accepts.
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
    // The heroes go up in tens, but 720 has no member between Zeus and this one.
    IceCube = 730,
    Spartan = 740,
    Pirate = 750,
    KeyGolden = 800,
    KeyBlue = 810,
    KeyRed = 820,
};

// The cards of one named hero (Hunter to Pirate), as a hero pack is dealt into them.
constexpr bool IsHeroCardReward(RewardType type) {
    const int32_t n = static_cast<int32_t>(type);
    // Both ends are excluded: Hunter gives 610 > 600 and 610 < 800, so true, while Hero (600) and
    // KeyGolden (800) give false. Only the range is tested, so the unnamed 720 also gives true,
    // and a reward that is not a hero must stay out of 601 to 799.
    return n > static_cast<int32_t>(RewardType::Hero) && n < static_cast<int32_t>(RewardType::KeyGolden);
}

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::RewardType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::RewardType> entries[] = {
        {Code::Data::GameplayData::RewardType::None, "None"},
        {Code::Data::GameplayData::RewardType::Pack, "Pack"},
        {Code::Data::GameplayData::RewardType::HeroPack, "HeroPack"},
        {Code::Data::GameplayData::RewardType::TalentToken, "TalentToken"},
        {Code::Data::GameplayData::RewardType::Coins, "Coins"},
        {Code::Data::GameplayData::RewardType::Souls, "Souls"},
        {Code::Data::GameplayData::RewardType::Hero, "Hero"},
        {Code::Data::GameplayData::RewardType::Hunter, "Hunter"},
        {Code::Data::GameplayData::RewardType::Knight, "Knight"},
        {Code::Data::GameplayData::RewardType::Commander, "Commander"},
        {Code::Data::GameplayData::RewardType::Catapult, "Catapult"},
        {Code::Data::GameplayData::RewardType::Ballista, "Ballista"},
        {Code::Data::GameplayData::RewardType::Pope, "Pope"},
        {Code::Data::GameplayData::RewardType::BladeRunner, "BladeRunner"},
        {Code::Data::GameplayData::RewardType::Infernal, "Infernal"},
        {Code::Data::GameplayData::RewardType::DruidKing, "DruidKing"},
        {Code::Data::GameplayData::RewardType::Arcane, "Arcane"},
        {Code::Data::GameplayData::RewardType::Zeus, "Zeus"},
        {Code::Data::GameplayData::RewardType::IceCube, "IceCube"},
        {Code::Data::GameplayData::RewardType::Spartan, "Spartan"},
        {Code::Data::GameplayData::RewardType::Pirate, "Pirate"},
        {Code::Data::GameplayData::RewardType::KeyGolden, "KeyGolden"},
        {Code::Data::GameplayData::RewardType::KeyBlue, "KeyBlue"},
        {Code::Data::GameplayData::RewardType::KeyRed, "KeyRed"},
    };
};
