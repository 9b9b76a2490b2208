/*
 * Numbers the kinds of unlockable content and pairs each with its name for conversion to and from
 * text.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// What kind of content an unlockable row opens.
enum class ContentType : int32_t {
    // Values step by ten, so they are not positions in the name table: ItemBuff is 50 but sits at
    // entries[5].
    None = 0,
    ItemType = 10,
    UnitType = 20,
    FeatureUnlock = 30,
    DungeonUnlock = 40,
    ItemBuff = 50,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::ContentType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::ContentType> entries[] = {
        {Code::Data::GameplayData::ContentType::None, "None"},
        {Code::Data::GameplayData::ContentType::ItemType, "ItemType"},
        {Code::Data::GameplayData::ContentType::UnitType, "UnitType"},
        {Code::Data::GameplayData::ContentType::FeatureUnlock, "FeatureUnlock"},
        {Code::Data::GameplayData::ContentType::DungeonUnlock, "DungeonUnlock"},
        {Code::Data::GameplayData::ContentType::ItemBuff, "ItemBuff"},
    };
};
