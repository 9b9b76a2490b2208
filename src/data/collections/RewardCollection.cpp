/*
 * Loads the reward rows from a JSON data asset into a vector.
 */
#include "src/data/collections/RewardCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

// The default path ends in "RewardsCollection", with an "s" that neither the class nor the JSON
// key has.
RewardCollection RewardCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

RewardCollection RewardCollection::FromJson(const Json& document, const std::string& source) {
    RewardCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::Field(doc, "rewardCollection", collection.rewardCollection);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
