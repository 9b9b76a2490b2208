/*
 * Loads the item card rows from a JSON data asset into a vector.
 */
#include "src/data/collections/ItemCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

// The default path ends in "ItemsCollection", plural unlike the class name, so do not derive one
// from the other.
ItemCollection ItemCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

ItemCollection ItemCollection::FromJson(const Json& document, const std::string& source) {
    ItemCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "itemsSourceData", collection.itemsSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
