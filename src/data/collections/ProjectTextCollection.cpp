/*
 * Loads the skill rarity texts from a JSON data asset and finds them by rarity id.
 */
#include "src/data/collections/ProjectTextCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

ProjectTextCollection ProjectTextCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

ProjectTextCollection ProjectTextCollection::FromJson(const Json& document, const std::string& source) {
    ProjectTextCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "skillRarityTexts", collection.skillRarityTexts);
    });
    return collection;
}

const std::string* ProjectTextCollection::GetSkillRarityText(int32_t id) const {
    // With ids 1, 2, 2, asking for 2 gives the second row's text and asking for 3 gives nullptr.
    // The pointer refers into the vector, so changing the vector can invalidate it.
    for (const SkillRarityTextData& entry : skillRarityTexts)
        if (entry.rarityId == id) return &entry.rarityText;
    return nullptr;
}

}  // namespace Code::Data::GameplayData
