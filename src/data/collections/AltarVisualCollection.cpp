/*
 * Reads the altar look rows from a JSON data asset; Load only fetches the document, and FromJson
 * does the reading.
 */
#include "src/data/collections/AltarVisualCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

AltarVisualCollection AltarVisualCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

AltarVisualCollection AltarVisualCollection::FromJson(const Json& document, const std::string& source) {
    // Filled through the lambda's reference capture, so it must be declared before the read.
    AltarVisualCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "altarVisualsSourceData", collection.altarVisualsSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
