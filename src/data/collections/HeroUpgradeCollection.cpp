/*
 * Loads the upgrade rows of all heroes from a JSON data asset into a single vector.
 */
#include "src/data/collections/HeroUpgradeCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

HeroUpgradeCollection HeroUpgradeCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

HeroUpgradeCollection HeroUpgradeCollection::FromJson(const Json& document, const std::string& source) {
    HeroUpgradeCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Levels of different heroes share this list, so a lookup has to match both hero and
        // level.
        RecordReader::Field(doc, "heroUpgradeCollection", collection.heroUpgradeCollection);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
