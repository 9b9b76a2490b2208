/*
 * Builds the wave table from a data asset: Load fetches the document and FromJson fills a new
 * collection from it.
 */
#include "src/data/collections/WavesCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

WavesCollection WavesCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

WavesCollection WavesCollection::FromJson(const Json& document, const std::string& source) {
    WavesCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Rows land in wavesSourceData, which shares its name with the JSON key.
        RecordReader::Field(doc, "wavesSourceData", collection.wavesSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
