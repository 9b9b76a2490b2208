#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/SkillRarityTextData.h"

namespace Code::Data::GameplayData {

// The interface text table.
class ProjectTextCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/ProjectTextCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static ProjectTextCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static ProjectTextCollection FromJson(const Json& document, const std::string& source);

    // The text of the first entry with that rarity id, or nullptr.
    const std::string* GetSkillRarityText(int32_t id) const;

    std::vector<SkillRarityTextData> skillRarityTexts;
};

}  // namespace Code::Data::GameplayData
