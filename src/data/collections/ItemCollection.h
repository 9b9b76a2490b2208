#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/ItemData.h"

namespace Code::Data::GameplayData {

// Every item card row.
class ItemCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/ItemsCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static ItemCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static ItemCollection FromJson(const Json& document, const std::string& source);

    std::vector<ItemData> itemsSourceData;
};

}  // namespace Code::Data::GameplayData
