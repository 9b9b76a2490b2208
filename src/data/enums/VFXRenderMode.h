/*
 * Chooses between two ways of drawing an effect and gives each a text name.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// How an effect setting is drawn.
enum class VFXRenderMode : int32_t {
    // Zero is a real mode, so a value-initialised setting means Particle, not unset.
    Particle = 0,
    Line = 1,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::VFXRenderMode> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::VFXRenderMode> entries[] = {
        {Code::Data::GameplayData::VFXRenderMode::Particle, "Particle"},
        {Code::Data::GameplayData::VFXRenderMode::Line, "Line"},
    };
};
