#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The three dungeon lines; member names are shown in the dungeon caption.
enum class DungeonType : int32_t {
    None = 0,
    Resources = 10,
    Heroes = 20,
    Talents = 30,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::DungeonType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::DungeonType> entries[] = {
        {Code::Data::GameplayData::DungeonType::None, "None"},
        {Code::Data::GameplayData::DungeonType::Resources, "Resources"},
        {Code::Data::GameplayData::DungeonType::Heroes, "Heroes"},
        {Code::Data::GameplayData::DungeonType::Talents, "Talents"},
    };
};
