#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/AltarStatsData.h"

namespace Code::Data::GameplayData {

// The levels of the summoning altar.
class AltarStatsCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/AltarStatsCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static AltarStatsCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static AltarStatsCollection FromJson(const Json& document, const std::string& source);

    std::vector<AltarStatsData> altarStatsSourceData;
};

}  // namespace Code::Data::GameplayData
