#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/UnitData.h"

namespace Code::Data::GameplayData {

// Every unit row: allies, heroes and enemies.
class UnitCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/UnitCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static UnitCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static UnitCollection FromJson(const Json& document, const std::string& source);

    std::vector<UnitData> unitSourceData;
};

}  // namespace Code::Data::GameplayData
