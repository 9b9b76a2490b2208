/*
 * Builds the unit icon table from a data asset, passing the fetched document from Load to
 * FromJson.
 */
#include "src/data/collections/UnitIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

UnitIconCollection UnitIconCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

UnitIconCollection UnitIconCollection::FromJson(const Json& document, const std::string& source) {
    UnitIconCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Entries are read by name with string values, not as a list of rows.
        RecordReader::NamedField<std::string>(doc, "unitIcons", collection.unitIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
