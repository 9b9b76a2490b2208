#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/TalentSourceData.h"

namespace Code::Data::GameplayData {

// Every talent node row.
class TalentCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/TalentCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static TalentCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static TalentCollection FromJson(const Json& document, const std::string& source);

    std::vector<TalentSourceData> talentSourceData;
};

}  // namespace Code::Data::GameplayData
