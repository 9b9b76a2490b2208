#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// Why a stage ended; there is no 2.
enum class StageEndReason : int32_t {
    Lose = 0,
    Exit = 1,
    Win = 3,
};

template <>
struct EnumText<StageEndReason> {
    static constexpr EnumEntry<StageEndReason> entries[] = {
        {StageEndReason::Lose, "Lose"},
        {StageEndReason::Exit, "Exit"},
        {StageEndReason::Win, "Win"},
    };
};

}  // namespace Code::Data::GameplayData
