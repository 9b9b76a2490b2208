/*
 * Builds the table of unlock rows from a data asset, passing the fetched document from Load to
 * FromJson.
 */
#include "src/data/collections/UnlockableCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

UnlockableCollection UnlockableCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

UnlockableCollection UnlockableCollection::FromJson(const Json& document, const std::string& source) {
    UnlockableCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // This key starts with a capital, and JSON key lookup is case-sensitive.
        RecordReader::Field(doc, "Unlockables", collection.Unlockables);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
