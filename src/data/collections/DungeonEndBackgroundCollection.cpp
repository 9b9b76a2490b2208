/*
 * Reads two maps from one JSON data asset, giving each dungeon line a background sprite name for a
 * win and another for a loss.
 */
#include "src/data/collections/DungeonEndBackgroundCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

DungeonEndBackgroundCollection DungeonEndBackgroundCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

DungeonEndBackgroundCollection DungeonEndBackgroundCollection::FromJson(const Json& document,
                                                                        const std::string& source) {
    DungeonEndBackgroundCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The two maps are filled independently, so a line found in one may have no entry in the
        // other; check each lookup separately.
        RecordReader::PairsField<DungeonType, std::string>(doc, "winBackgrounds", collection.winBackgrounds);
        RecordReader::PairsField<DungeonType, std::string>(doc, "loseBackgrounds",
                                                           collection.loseBackgrounds);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
