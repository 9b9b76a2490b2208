#pragma once

#include <cstdint>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The display text of one skill rarity id.
struct SkillRarityTextData {
    int32_t rarityId = 0;
    std::string rarityText;
};

inline void from_json(const Json& j, SkillRarityTextData& r) {
    RecordReader::Fields(j, "rarityId", r.rarityId, "rarityText", r.rarityText);
}

}  // namespace Code::Data::GameplayData
