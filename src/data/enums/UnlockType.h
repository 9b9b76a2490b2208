#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// What progress opens an unlock gate.
enum class UnlockType : int32_t {
    None = 0,
    StageFinished = 10,
    WaveFinished = 20,
    ChapterFinished = 30,
};

template <>
struct EnumText<UnlockType> {
    static constexpr EnumEntry<UnlockType> entries[] = {
        {UnlockType::None, "None"},
        {UnlockType::StageFinished, "StageFinished"},
        {UnlockType::WaveFinished, "WaveFinished"},
        {UnlockType::ChapterFinished, "ChapterFinished"},
    };
};

}  // namespace Code::Data::GameplayData
