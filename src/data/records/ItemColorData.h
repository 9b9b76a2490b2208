#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The colours of a card or altar of one rarity.
struct ItemColorData {
    engine::Color backgroundColor{0.f, 0.f, 0.f, 0.f};
    engine::Color shineColor{0.f, 0.f, 0.f, 0.f};
    engine::Color frameColor{0.f, 0.f, 0.f, 0.f};
};

inline void from_json(const Json& j, ItemColorData& r) {
    RecordReader::Fields(j, "backgroundColor", r.backgroundColor, "shineColor", r.shineColor, "frameColor",
                         r.frameColor);
}

}  // namespace Code::Data::GameplayData
