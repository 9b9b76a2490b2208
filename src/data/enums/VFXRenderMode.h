#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// How an effect setting is drawn.
enum class VFXRenderMode : int32_t {
    Particle = 0,
    Line = 1,
};

template <>
struct EnumText<VFXRenderMode> {
    static constexpr EnumEntry<VFXRenderMode> entries[] = {
        {VFXRenderMode::Particle, "Particle"},
        {VFXRenderMode::Line, "Line"},
    };
};

}  // namespace Code::Data::GameplayData
