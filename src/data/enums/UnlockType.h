/*
 * Numbers the kinds of progress an unlock gate can ask for and pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// What progress opens an unlock gate.
enum class UnlockType : int32_t {
    None = 0,
    StageFinished = 10,
    // The numbers do not rank the kinds by size of progress: a wave is 20, above a stage at 10, so
    // compare for equality, not order.
    WaveFinished = 20,
    ChapterFinished = 30,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnlockType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnlockType> entries[] = {
        {Code::Data::GameplayData::UnlockType::None, "None"},
        {Code::Data::GameplayData::UnlockType::StageFinished, "StageFinished"},
        {Code::Data::GameplayData::UnlockType::WaveFinished, "WaveFinished"},
        {Code::Data::GameplayData::UnlockType::ChapterFinished, "ChapterFinished"},
    };
};
