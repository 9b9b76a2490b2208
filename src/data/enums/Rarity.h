#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The five-step rarity scale (0-based) that the item manager makes from a tier number.
enum class Rarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
};

template <>
struct EnumText<Rarity> {
    static constexpr EnumEntry<Rarity> entries[] = {
        {Rarity::Common, "Common"},
        {Rarity::Uncommon, "Uncommon"},
        {Rarity::Rare, "Rare"},
        {Rarity::Epic, "Epic"},
        {Rarity::Legendary, "Legendary"},
    };
};

}  // namespace Code::Data::GameplayData
