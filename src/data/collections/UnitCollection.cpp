/*
 * Builds the unit table from JSON; Load adds only the fetch, so FromJson can also read a document
 * already in memory.
 */
#include "src/data/collections/UnitCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

UnitCollection UnitCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

UnitCollection UnitCollection::FromJson(const Json& document, const std::string& source) {
    UnitCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The key must match the document's spelling, unitSourceData.
        RecordReader::Field(doc, "unitSourceData", collection.unitSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
