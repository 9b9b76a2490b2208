/*
 * Reads the altar level rows from a JSON data asset into a vector, with Load fetching the document
 * and FromJson filling the result.
 */
#include "src/data/collections/AltarStatsCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

AltarStatsCollection AltarStatsCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

AltarStatsCollection AltarStatsCollection::FromJson(const Json& document, const std::string& source) {
    AltarStatsCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The key must match the asset's spelling exactly.
        RecordReader::Field(doc, "altarStatsSourceData", collection.altarStatsSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
