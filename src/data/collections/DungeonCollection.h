#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/DungeonData.h"

namespace Code::Data::GameplayData {

// Every dungeon row of the three lines.
class DungeonCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/DungeonCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static DungeonCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static DungeonCollection FromJson(const Json& document, const std::string& source);

    std::vector<DungeonData> dungeonSourceData;
};

}  // namespace Code::Data::GameplayData
