#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The rarity of an item card (1-based); colours are looked up by member name.
enum class RarityType : int32_t {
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

template <>
struct EnumText<RarityType> {
    static constexpr EnumEntry<RarityType> entries[] = {
        {RarityType::None, "None"},
        {RarityType::Common, "Common"},
        {RarityType::Uncommon, "Uncommon"},
        {RarityType::Rare, "Rare"},
        {RarityType::Epic, "Epic"},
        {RarityType::Legendary, "Legendary"},
        {RarityType::Mythic, "Mythic"},
        {RarityType::Transcendent, "Transcendent"},
        {RarityType::Godly, "Godly"},
    };
};

}  // namespace Code::Data::GameplayData
