/*
 * Loads the card level ranges per stage from a JSON data asset into a vector.
 */
#include "src/data/collections/ItemLevelsCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

ItemLevelsCollection ItemLevelsCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

ItemLevelsCollection ItemLevelsCollection::FromJson(const Json& document, const std::string& source) {
    ItemLevelsCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Row order matters: the last row is the fallback, so sorting or appending rows changes
        // what unlisted stages get.
        RecordReader::Field(doc, "itemLevelsData", collection.itemLevelsData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
