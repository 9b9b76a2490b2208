#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The column of a talent node in the tree.
enum class TalentTreeNodePosition : int32_t {
    Left = -1,
    Center = 0,
    Right = 1,
};

template <>
struct EnumText<TalentTreeNodePosition> {
    static constexpr EnumEntry<TalentTreeNodePosition> entries[] = {
        {TalentTreeNodePosition::Left, "Left"},
        {TalentTreeNodePosition::Center, "Center"},
        {TalentTreeNodePosition::Right, "Right"},
    };
};

}  // namespace Code::Data::GameplayData
