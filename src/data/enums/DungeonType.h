#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The three dungeon lines; member names are shown in the dungeon caption.
enum class DungeonType : int32_t {
    None = 0,
    Resources = 10,
    Heroes = 20,
    Talents = 30,
};

template <>
struct EnumText<DungeonType> {
    static constexpr EnumEntry<DungeonType> entries[] = {
        {DungeonType::None, "None"},
        {DungeonType::Resources, "Resources"},
        {DungeonType::Heroes, "Heroes"},
        {DungeonType::Talents, "Talents"},
    };
};

}  // namespace Code::Data::GameplayData
