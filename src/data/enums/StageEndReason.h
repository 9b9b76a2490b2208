/*
 * Tells apart the three ways a stage can end and gives each a text name.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// Why a stage ended; there is no 2.
enum class StageEndReason : int32_t {
    // Zero is a real outcome, so a value-initialised StageEndReason reads as a loss, not as
    // undecided.
    Lose = 0,
    Exit = 1,
    Win = 3,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::StageEndReason> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::StageEndReason> entries[] = {
        {Code::Data::GameplayData::StageEndReason::Lose, "Lose"},
        {Code::Data::GameplayData::StageEndReason::Exit, "Exit"},
        {Code::Data::GameplayData::StageEndReason::Win, "Win"},
    };
};
