/*
 * Ties a button type to its colour in a plain value, which from_json fills from a JSON object.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The colour of one button preset.
struct ButtonColorData {
    // Value-initialised, so it holds zero until read.
    ButtonType buttonType{};
    engine::Color color{0.f, 0.f, 0.f, 0.f};
};

inline void from_json(const Json& j, ButtonColorData& r) {
    RecordReader::Fields(j, "buttonType", r.buttonType, "color", r.color);
}

}  // namespace Code::Data::GameplayData
