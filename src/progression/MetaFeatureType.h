/*
 * Numbers the meta features and ties each number to its text name, so that code can turn a feature
 * into the name it is asked about by.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Managers {

// The named features asked about by their member name.
enum class MetaFeatureType : int32_t {
    None = 0,
    AutoSummon = 1,
    IdleRewards = 2,
    Dungeons = 3,
    Heroes = 4,
    Talents = 5,
};

}  // namespace Code::Managers

template <>
struct engine::EnumNames<Code::Managers::MetaFeatureType> {
    // A new feature needs a row here as well as an enum member, or it has no name to look up.
    static constexpr EnumNameEntry<Code::Managers::MetaFeatureType> entries[] = {
        {Code::Managers::MetaFeatureType::None, "None"},
        {Code::Managers::MetaFeatureType::AutoSummon, "AutoSummon"},
        {Code::Managers::MetaFeatureType::IdleRewards, "IdleRewards"},
        {Code::Managers::MetaFeatureType::Dungeons, "Dungeons"},
        {Code::Managers::MetaFeatureType::Heroes, "Heroes"},
        {Code::Managers::MetaFeatureType::Talents, "Talents"},
    };
};
