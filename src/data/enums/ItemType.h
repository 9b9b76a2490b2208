#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The thirteen card slots of the inventory; an applied card is filed under its member name.
enum class ItemType : int32_t {
    None = 0,
    MeleeGem = 1,
    MeleeUnit = 2,
    MeleeBuff = 3,
    RangedGem = 4,
    RangedUnit = 5,
    RangedBuff = 6,
    SupportGem = 7,
    SupportUnit = 8,
    SupportBuff = 9,
    MagicGem = 10,
    MagicUnit = 11,
    MagicBuff = 12,
    Blessing = 13,
};

template <>
struct EnumText<ItemType> {
    static constexpr EnumEntry<ItemType> entries[] = {
        {ItemType::None, "None"},
        {ItemType::MeleeGem, "MeleeGem"},
        {ItemType::MeleeUnit, "MeleeUnit"},
        {ItemType::MeleeBuff, "MeleeBuff"},
        {ItemType::RangedGem, "RangedGem"},
        {ItemType::RangedUnit, "RangedUnit"},
        {ItemType::RangedBuff, "RangedBuff"},
        {ItemType::SupportGem, "SupportGem"},
        {ItemType::SupportUnit, "SupportUnit"},
        {ItemType::SupportBuff, "SupportBuff"},
        {ItemType::MagicGem, "MagicGem"},
        {ItemType::MagicUnit, "MagicUnit"},
        {ItemType::MagicBuff, "MagicBuff"},
        {ItemType::Blessing, "Blessing"},
    };
};

}  // namespace Code::Data::GameplayData
