/*
 * Reads a JSON data asset into a collection of reward icons, each a string stored under a name.
 */
#include "src/data/collections/RewardIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

RewardIconCollection RewardIconCollection::Load(const std::string& path) {
    // Passing the path as the source too lets a failed read be traced to its asset.
    return FromJson(engine::DataAssets::Load(path), path);
}

RewardIconCollection RewardIconCollection::FromJson(const Json& document, const std::string& source) {
    RewardIconCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::NamedField<std::string>(doc, "rewardIcons", collection.rewardIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
