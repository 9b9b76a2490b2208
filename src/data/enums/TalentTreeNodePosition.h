/*
 * Gives the three columns of the talent tree signed numbers and text names.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The column of a talent node in the tree.
enum class TalentTreeNodePosition : int32_t {
    // The numbers are offsets from the middle, so the sign gives the side, and a value-initialised
    // position is Center. An unsigned underlying type could not hold this member.
    Left = -1,
    Center = 0,
    Right = 1,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::TalentTreeNodePosition> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::TalentTreeNodePosition> entries[] = {
        {Code::Data::GameplayData::TalentTreeNodePosition::Left, "Left"},
        {Code::Data::GameplayData::TalentTreeNodePosition::Center, "Center"},
        {Code::Data::GameplayData::TalentTreeNodePosition::Right, "Right"},
    };
};
