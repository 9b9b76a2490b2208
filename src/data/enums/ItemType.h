/*
 * Numbers the card slots and pairs each with its name for conversion to and from text. Slots 1 to
 * 12 run through four families, melee, ranged, support and magic, each in the order gem, unit,
 * buff.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The thirteen card slots of the inventory; an applied card is filed under its member name.
enum class ItemType : int32_t {
    None = 0,
    // For 1 to 12, (value - 1) / 3 gives the family and (value - 1) % 3 the kind: SupportUnit is
    // 8, so 7 / 3 = 2 is support and 7 % 3 = 1 is unit.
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
    // Stands outside the families; the same sum would give a fifth family, 4.
    Blessing = 13,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::ItemType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::ItemType> entries[] = {
        {Code::Data::GameplayData::ItemType::None, "None"},
        {Code::Data::GameplayData::ItemType::MeleeGem, "MeleeGem"},
        {Code::Data::GameplayData::ItemType::MeleeUnit, "MeleeUnit"},
        {Code::Data::GameplayData::ItemType::MeleeBuff, "MeleeBuff"},
        {Code::Data::GameplayData::ItemType::RangedGem, "RangedGem"},
        {Code::Data::GameplayData::ItemType::RangedUnit, "RangedUnit"},
        {Code::Data::GameplayData::ItemType::RangedBuff, "RangedBuff"},
        {Code::Data::GameplayData::ItemType::SupportGem, "SupportGem"},
        {Code::Data::GameplayData::ItemType::SupportUnit, "SupportUnit"},
        {Code::Data::GameplayData::ItemType::SupportBuff, "SupportBuff"},
        {Code::Data::GameplayData::ItemType::MagicGem, "MagicGem"},
        {Code::Data::GameplayData::ItemType::MagicUnit, "MagicUnit"},
        {Code::Data::GameplayData::ItemType::MagicBuff, "MagicBuff"},
        {Code::Data::GameplayData::ItemType::Blessing, "Blessing"},
    };
};
