/*
 * Builds a lookup from integer unit id to portrait sprite name out of a JSON data asset.
 */
#include "src/data/collections/BossPortraitCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

BossPortraitCollection BossPortraitCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

BossPortraitCollection BossPortraitCollection::FromJson(const Json& document, const std::string& source) {
    BossPortraitCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The map holds one portrait per id, and the integer key is why this reads pairs, not
        // named entries.
        RecordReader::PairsField<int32_t, std::string>(doc, "bossPortraits", collection.bossPortraits);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
