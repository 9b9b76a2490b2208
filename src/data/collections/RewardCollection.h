#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/RewardData.h"

namespace Code::Data::GameplayData {

// Every reward row.
class RewardCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/RewardsCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static RewardCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static RewardCollection FromJson(const Json& document, const std::string& source);

    std::vector<RewardData> rewardCollection;
};

}  // namespace Code::Data::GameplayData
