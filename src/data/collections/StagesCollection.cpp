/*
 * Builds the stage table from a data asset: Load fetches the document and FromJson fills a new
 * collection from its stagesSourceData list.
 */
#include "src/data/collections/StagesCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

StagesCollection StagesCollection::Load(const std::string& path) {
    // The path doubles as the source name in errors.
    return FromJson(engine::DataAssets::Load(path), path);
}

StagesCollection StagesCollection::FromJson(const Json& document, const std::string& source) {
    StagesCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "stagesSourceData", collection.stagesSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
