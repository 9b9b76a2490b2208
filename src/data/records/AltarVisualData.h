/*
 * Gathers the sprites, base flag and colour of one altar stage in a plain value, which from_json
 * fills from a JSON object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The look of one altar stage.
struct AltarVisualData {
    std::string name;
    bool altarBaseActive = false;
    // Sprite name.
    std::string altarBaseSprite;
    // Sprite name.
    std::string altarSprite;
    // All four components start at zero, alpha included, until a colour is read.
    engine::Color altarColor{0.f, 0.f, 0.f, 0.f};
};

inline void from_json(const Json& j, AltarVisualData& r) {
    RecordReader::Fields(j, "name", r.name, "altarBaseActive", r.altarBaseActive, "altarBaseSprite",
                         r.altarBaseSprite, "altarSprite", r.altarSprite, "altarColor", r.altarColor);
}

}  // namespace Code::Data::GameplayData
