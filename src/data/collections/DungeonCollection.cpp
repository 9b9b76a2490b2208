/*
 * Loads the dungeon rows of all lines from a JSON data asset into one flat vector.
 */
#include "src/data/collections/DungeonCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

DungeonCollection DungeonCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

DungeonCollection DungeonCollection::FromJson(const Json& document, const std::string& source) {
    DungeonCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Rows are not grouped or indexed by line here, so callers must search the vector.
        RecordReader::Field(doc, "dungeonSourceData", collection.dungeonSourceData);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
