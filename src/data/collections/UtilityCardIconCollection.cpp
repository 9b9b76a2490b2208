/*
 * Builds the icon table for cards from a data asset, with Load fetching the document and FromJson
 * reading its named entries.
 */
#include "src/data/collections/UtilityCardIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

UtilityCardIconCollection UtilityCardIconCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

UtilityCardIconCollection UtilityCardIconCollection::FromJson(const Json& document,
                                                              const std::string& source) {
    UtilityCardIconCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The result is a map keyed by name, so each name holds one icon and iteration runs in
        // name order.
        RecordReader::NamedField<std::string>(doc, "utilityCardIcons", collection.utilityCardIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
