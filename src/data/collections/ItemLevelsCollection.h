#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/ItemLevelsData.h"

namespace Code::Data::GameplayData {

// The card level ranges per stage; the last row serves stages without one.
class ItemLevelsCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/ItemLevelsCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static ItemLevelsCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static ItemLevelsCollection FromJson(const Json& document, const std::string& source);

    std::vector<ItemLevelsData> itemLevelsData;
};

}  // namespace Code::Data::GameplayData
