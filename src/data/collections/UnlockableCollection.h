#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/UnlockableData.h"

namespace Code::Data::GameplayData {

// The unlock gates.
class UnlockableCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/UnlockableCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static UnlockableCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static UnlockableCollection FromJson(const Json& document, const std::string& source);

    std::vector<UnlockableData> Unlockables;
};

}  // namespace Code::Data::GameplayData
