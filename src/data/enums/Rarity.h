#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The five-step rarity scale (0-based) that the item manager makes from a tier number.
enum class Rarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::Rarity> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::Rarity> entries[] = {
        {Code::Data::GameplayData::Rarity::Common, "Common"},
        {Code::Data::GameplayData::Rarity::Uncommon, "Uncommon"},
        {Code::Data::GameplayData::Rarity::Rare, "Rare"},
        {Code::Data::GameplayData::Rarity::Epic, "Epic"},
        {Code::Data::GameplayData::Rarity::Legendary, "Legendary"},
    };
};
