/*
 * Defines the card rarity scale, from None up to Godly, and the text name of each step. The enum
 * and the name table are separate lists that must hold the same members.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The rarity of an item card (1-based); colours are looked up by member name.
enum class RarityType : int32_t {
    // Zero means no rarity, so the real steps start at 1. Rarity starts at Common = 0, so a cast
    // by number between the two enums lands one step off: Rarity::Epic is 3, which is Rare here.
    None = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Mythic = 6,
    Transcendent = 7,
    Godly = 8,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::RarityType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::RarityType> entries[] = {
        {Code::Data::GameplayData::RarityType::None, "None"},
        {Code::Data::GameplayData::RarityType::Common, "Common"},
        {Code::Data::GameplayData::RarityType::Uncommon, "Uncommon"},
        {Code::Data::GameplayData::RarityType::Rare, "Rare"},
        {Code::Data::GameplayData::RarityType::Epic, "Epic"},
        {Code::Data::GameplayData::RarityType::Legendary, "Legendary"},
        {Code::Data::GameplayData::RarityType::Mythic, "Mythic"},
        {Code::Data::GameplayData::RarityType::Transcendent, "Transcendent"},
        {Code::Data::GameplayData::RarityType::Godly, "Godly"},
    };
};
