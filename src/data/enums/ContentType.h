#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// What kind of content an unlockable row opens.
enum class ContentType : int32_t {
    None = 0,
    ItemType = 10,
    UnitType = 20,
    FeatureUnlock = 30,
    DungeonUnlock = 40,
    ItemBuff = 50,
};

template <>
struct EnumText<ContentType> {
    static constexpr EnumEntry<ContentType> entries[] = {
        {ContentType::None, "None"},
        {ContentType::ItemType, "ItemType"},
        {ContentType::UnitType, "UnitType"},
        {ContentType::FeatureUnlock, "FeatureUnlock"},
        {ContentType::DungeonUnlock, "DungeonUnlock"},
        {ContentType::ItemBuff, "ItemBuff"},
    };
};

}  // namespace Code::Data::GameplayData
